#include "FiltrosDeTeste.h"
#include "relatorios/ufrmBuscaClientes.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>

namespace ufrmBuscaClientes_teste {

using namespace relatorios;
using Lista = std::vector<std::string>;

TEST(BuscaClientes_Codigo, SeisDigitosOuSinalECinco)
{
    const std::pair<const char*, const char*> casos[] = {
        {"12", "000012"}, {" 7 ", "000007"}, {"-1", "-00001"}, {"ABC", "000000"}, {"", "000000"},
        {"1234567", "1234567"}};
    for (const auto& [texto, codigo] : casos)
        EXPECT_EQ(BuscaClientes_Codigo(texto), codigo) << texto;
}

// Customers 000012 MARIA DA CONCEIÇÃO, 000120 MARCOS 50% LTDA and 000340 JOÃO D'ÁVILA.
class BuscaClientes : public ComFiltros {
protected:
    void SetUp() override
    {
        ComFiltros::SetUp();
        frmBuscaClientes = NovoForm<TfrmBuscaClientes>(nullptr);
    }
    void TearDown() override
    {
        delete frmBuscaClientes;
        ComFiltros::TearDown();
    }
    static Lista Codigos(TDataSet& ds)
    {
        Lista r;
        for (ds.First(); !ds.Eof(); ds.Next())
            r.push_back(ds.FieldByName("CODCLIE").AsString());
        ds.First();
        return r;
    }
    static void Buscar(TfrmBuscaClientes& f, TBuscaClientesChave chave, const std::string& texto)
    {
        f.cbxOpcoes->ItemIndex(chave);
        f.edPesquisa->Text(texto);
        f.edPesquisa->PressionarTecla(VK_RETURN, {}, '\r');
    }
};

TEST_F(BuscaClientes, ChavesComTextoLigado)
{
    ModalTeste::Registrar<TfrmBuscaClientes>([](TfrmBuscaClientes& f) {
        EXPECT_TRUE(f.cdsClie01.IsEmpty());
        EXPECT_EQ(f.cbxOpcoes->Text(), "Razão social");
        const struct { TBuscaClientesChave chave; std::string texto; Lista codigos; } casos[] = {
            {bcCodigo, "12", {"000012"}},  // "000012", never "000120"
            {bcCodigo, "X", {}},
            {bcRazaoSocial, "MAR", {"000120", "000012"}},
            {bcRazaoSocial, "JOÃO D'", {"000340"}},
            {bcRazaoSocial, std::string(70, 'M'), {}},  // longer than the column: still a prefix, no failure
            {bcAproximada, "50%", {"000120"}},
            {bcAproximada, "A_", {}},
            {bcFantasia, "LOJA DA MARIA", {"000012"}},
            {bcCidade, "CAMP", {"000120"}},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.texto);
            Buscar(f, c.chave, c.texto);
            EXPECT_EQ(Codigos(f.cdsClie01), c.codigos);
        }
        Buscar(f, bcRazaoSocial, "");
        EXPECT_EQ(f.LblRegistros->Caption(), "Reg. 3");
        EXPECT_TRUE(f.TrouxeTudo());
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(frmBuscaClientes->ShowModal(), mrCancel);
    EXPECT_EQ(frmBuscaClientes->EscreveSelecao(), "");
    EXPECT_EQ(frmBuscaClientes->Tipo(), "");
}

TEST_F(BuscaClientes, OkSempreConfirmaComOsMarcadosNaOrdemDaGrade)
{
    const struct { std::vector<int> linhas; const char* selecao; const char* tipo; Lista codigos; } casos[] = {
        {{}, "", "", {}},
        {{3}, "CODCLIE = '000012'", "000012 MARIA DA CONCEIÇÃO", {"000012"}},
        {{3, 1}, "CODCLIE = '000340' or CODCLIE = '000012'", "VÁRIOS", {"000340", "000012"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.selecao);
        ModalTeste::Registrar<TfrmBuscaClientes>([&](TfrmBuscaClientes& f) {
            Buscar(f, bcRazaoSocial, "");  // by name: 000340, 000120, 000012
            f.DBGrid1->PressionarTecla(' ', {}, ' ');
            Buscar(f, bcRazaoSocial, "");  // the ticks go with a new search
            for (int l : c.linhas) {
                f.cdsClie01.RecNo(l);
                f.DBGrid1->PressionarTecla(' ', {}, ' ');
            }
            ModalTeste::Clicar(*f.btnOk);
        });
        EXPECT_EQ(frmBuscaClientes->ShowModal(), mrOk);
        EXPECT_EQ(frmBuscaClientes->EscreveSelecao(), c.selecao);
        EXPECT_EQ(frmBuscaClientes->Tipo(), c.tipo);
        EXPECT_EQ(frmBuscaClientes->Codigos(), c.codigos);
    }
    core::TSqlParametros p;
    const std::string condicao = BuscaClientes_Condicao("c.CodClie", {"000012", "000340"}, p);
    TIBCQuery q(shell::DMMaster->IBServer);
    ASSERT_TRUE(core::Sql_Abrir(q, "select count(*) from CLIE01 c where " + condicao, p));
    EXPECT_EQ(q.Fields(0).AsInteger(), 2);
}

TEST_F(BuscaClientes, DigitarBuscaComUmaLetraEDestacaOAchado)
{
    estado::empresa.vEmpresa = "ZOJA MODAS";
    ModalTeste::Registrar<TfrmBuscaClientes>([](TfrmBuscaClientes& f) {
        EXPECT_EQ(f.cbxOpcoes->Text(), "Telefone");
        f.cbxOpcoes->ItemIndex(bcRazaoSocial);
        f.edPesquisa->Text("");
        f.edPesquisa->Digitar("M");
        EXPECT_EQ(Codigos(f.cdsClie01), (Lista{"000120", "000012"}));
        EXPECT_FALSE(f.TrouxeTudo());
        f.edPesquisa->Digitar("ARI");
        EXPECT_EQ(f.cdsClie01.FieldByName("CODCLIE").AsString(), "000012");
        EXPECT_EQ(f.ClienteEmDestaque(), "000012");
        f.edPesquisa->Digitar("Z");
        EXPECT_EQ(f.ClienteEmDestaque(), "");
        f.edPesquisa->Text("A");
        f.edPesquisa->PressionarTecla(VK_BACK, {}, '\b');
        EXPECT_TRUE(f.cdsClie01.IsEmpty()) << "an emptied edit empties the grid";
        ModalTeste::Clicar(*f.btnOk);
    });
    EXPECT_EQ(frmBuscaClientes->ShowModal(), mrOk);
    EXPECT_EQ(frmBuscaClientes->EscreveSelecao(), "");
}

} // namespace ufrmBuscaClientes_teste
