#pragma once

namespace perivane::test {

/// A small shop in the first week of March 2024, for pictures. Nobody's birthday is within a week of 5 March.
inline constexpr auto sample_shop = R"(
    INSERT INTO dravenngzyy VALUES ('王丽华', '美发师'), ('陈晓', '美发助理');
    INSERT INTO fwxm VALUES ('洗发'), ('烫发'), ('染发'), ('护理');
    INSERT INTO XT_ZYMD (ZYBH, ZYXM, CSRQ, ZYXB, CZQX) VALUES
        ('01', '周婷', '1995-06-18 00:00:00', 0, 9), ('02', '吴刚', '1990-11-02 00:00:00', 1, 1);
    INSERT INTO menu_user SELECT '01', menuitem FROM menulist WHERE menuitem IN
        ('m_vipcardm', 'm_madecard', 'm_addmony', 'm_belkor', 'm_vipcardmony', 'm_ptkhsf');
    INSERT INTO user_menu (userid, item_class, useable) SELECT userid, menuitem, 'yes' FROM menu_user;
    INSERT INTO card VALUES
        ('1001', '林雅芬', '1986-03-20 00:00:00', '13800138001', '33010619860320002X', 1092, 0, '打折卡', '2024-01-08 00:00:00', '张师傅', 50, '已立即结清'),
        ('1002', '赵建国', '1972-09-14 00:00:00', '13800138002', '330106197209140031', 300, 9, '次卡', '2024-03-01 00:00:00', '张师傅', 15, '月底一次结清'),
        ('1003', '欧阳静', '1994-04-02 00:00:00', '13800138003', NULL, 2000, NULL, '打折卡', '2024-03-05 00:00:00', '王丽华', 100, '月底一次结清');
    INSERT INTO sfczjl (kh, czrq, je, cs, bz) VALUES
        ('1001', '2024-01-08 00:00:00', 1000, NULL, '发卡'), ('1002', '2024-03-01 00:00:00', 300, 10, '发卡'),
        ('1001', '2024-03-05 00:00:00', 500, 0, '充值'), ('1003', '2024-03-05 00:00:00', 2000, NULL, '发卡');
    INSERT INTO sfsfgl (kh, sfrq, fwxm, cs, je, mfstc, mfzltc, mfsmz, mfzlmz, sfytc) VALUES
        ('1001', '2024-02-03 00:00:00', '烫发', NULL, 360, 72, 18, '王丽华', '陈晓', '已立即结清'),
        ('1002', '2024-03-01 00:00:00', '剪发', 1, NULL, 8, 2, '张师傅', '小李', '月底一次结清'),
        ('1001', '2024-03-05 00:00:00', '剪发', NULL, 48, 9.6, 2.4, '张师傅', '小李', '月底一次结清');
    INSERT INTO sfptsf (sfrq, fwxm, je, mfstc, mfzltc, mfsmz, mfzlmz, sfytc) VALUES
        ('2024-03-05 00:00:00', '剪发', 60, 12, NULL, '张师傅', NULL, '月底一次结清'),
        ('2024-03-05 00:00:00', '染发', 288.5, 57.7, 14.43, '王丽华', '小李', '已立即结清');
)";

}  // namespace perivane::test
