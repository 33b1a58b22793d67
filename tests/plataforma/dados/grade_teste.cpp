#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include <gtest/gtest.h>

namespace {

class GradeTabela : public testing::Test {
protected:
    void SetUp() override
    {
        t.FieldDefs().Add("CODIGO", ftInteger);
        t.FieldDefs().Add("INTERNO", ftString, 5);
        t.FieldDefs().Add("VALOR", ftBCD, 4);
        t.FieldDefs().Add("DATA", ftDate);
        t.CreateDataSet();
        t.FieldByName("INTERNO").Visible(false);
        t.FieldByName("VALOR").DisplayLabel("Valor (R$)");
        for (int i = 1; i <= 3; ++i) {
            t.Append();
            t.FieldByName("CODIGO").AsInteger(i * 10);
            t.FieldByName("VALOR").AsCurrency(Currency::DeBruto(i * 12500));
            t.FieldByName("DATA").AsDateTime(EncodeDate(2026, 3, i));
            t.Post();
        }
    }
    QString Texto(int linha, int coluna) { return m.data(m.index(linha, coluna)).toString(); }
    TVirtualTable t;
    TDataSetModel m{&t};
};

TEST_F(GradeTabela, LinhasColunasETextos)
{
    EXPECT_EQ(m.rowCount(), 3);
    ASSERT_EQ(m.columnCount(), 3);  // the hidden field is no column
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "CODIGO");
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Valor (R$)");
    EXPECT_EQ(m.headerData(1, Qt::Horizontal, TDataSetModel::PapelNomeDoCampo).toString(), "VALOR");
    EXPECT_EQ(Texto(1, 0), "20");
    EXPECT_EQ(Texto(1, 1), "2,5");
    EXPECT_EQ(Texto(2, 2), "03/03/2026");
    EXPECT_EQ(m.data(m.index(0, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_FALSE(m.data(m.index(5, 0)).isValid());
}

TEST_F(GradeTabela, AcompanhaODataSet)
{
    int resets = 0;
    QObject::connect(&m, &QAbstractItemModel::modelReset, [&] { ++resets; });
    t.IndexFieldNames("CODIGO:D");
    EXPECT_EQ(Texto(0, 0), "30");
    t.Append();
    t.FieldByName("CODIGO").AsInteger(5);
    t.Post();
    EXPECT_EQ(m.rowCount(), 4);
    EXPECT_EQ(Texto(3, 0), "5");
    t.Filter("CODIGO > 10");
    t.Filtered(true);
    EXPECT_EQ(m.rowCount(), 2);
    t.Close();
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_GE(resets, 4);
}

TEST_F(GradeTabela, LinhaEscolhidaMoveORegistro)
{
    std::vector<int> linha;
    QObject::connect(&m, &TDataSetModel::LinhaAtualMudou, [&](int l) { linha.push_back(l); });
    m.IrParaLinha(1);
    EXPECT_EQ(t.FieldByName("CODIGO").AsInteger(), 20);
    ASSERT_TRUE(t.Locate("CODIGO", 30));
    EXPECT_EQ(m.LinhaAtual(), 2);
    EXPECT_EQ(linha, (std::vector<int>{1, 2}));
    m.DataSet(nullptr);
    EXPECT_EQ(m.rowCount(), 0);
}

TEST_F(GradeTabela, EditaNaCelulaEMudarDeLinhaGrava)
{
    t.FieldByName("CODIGO").ReadOnly(true);
    EXPECT_FALSE(m.flags(m.index(0, 0)) & Qt::ItemIsEditable) << "read-only field";
    EXPECT_TRUE(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.setData(m.index(0, 0), 99));
    EXPECT_EQ(t.State(), dsBrowse);

    EXPECT_FALSE(m.setData(m.index(1, 1), 7.5)) << "not the current record";
    m.IrParaLinha(1);
    EXPECT_TRUE(m.setData(m.index(1, 1), 7.5));
    EXPECT_EQ(t.State(), dsEdit);
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_EQ(Texto(1, 1), "7,5");
    EXPECT_EQ(m.data(m.index(2, 2), Qt::EditRole).toString(), "03/03/2026") << "dates are typed as shown";
    m.IrParaLinha(2);
    EXPECT_TRUE(m.setData(m.index(2, 2), QString("09/03/2026")));
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_FALSE(m.setData(m.index(2, 2), QString("31/02/2026"))) << "refused, the field keeps its value";
    EXPECT_EQ(Texto(2, 2), "09/03/2026");
    EXPECT_TRUE(m.CancelarEdicao());
    EXPECT_FALSE(m.CancelarEdicao());
    EXPECT_EQ(Texto(2, 2), "03/03/2026") << "the edit of the row left was posted, this one dropped";
    EXPECT_EQ(Texto(1, 1), "7,5");

    // A record being inserted shows as an extra last row until it is posted or dropped.
    t.Append();
    ASSERT_EQ(m.rowCount(), 4);
    EXPECT_EQ(m.LinhaAtual(), 3);
    EXPECT_TRUE(m.setData(m.index(3, 1), 2.0));
    EXPECT_EQ(Texto(3, 1), "2");
    EXPECT_TRUE(m.CancelarEdicao());
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(t.RecordCount(), 3);
}

}  // namespace
