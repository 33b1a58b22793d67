#include "etiquetas/EtiquetaModelosEmbutidos.h"
#include "estado/EmpresaPerfil.h"
#include "etiquetas/EtiquetaImprimir.h"
#include "etiquetas/EtiquetaLista.h"
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras_Novo.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <QFile>
#include <gtest/gtest.h>

namespace EtiquetaModelosEmbutidos_teste {

using namespace etiquetas;

std::string Ler(const std::string& caminhoWindows)
{
    QFile f(QString::fromStdString(CaminhoReal(caminhoWindows)));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<sem arquivo>";
}

struct TRotulo {
    const char* codigo;
    const char* numero;
    const char* descricao;
    const char* codBarra;
    int quant;
};

void Acrescentar(TVirtualTable& l, const TRotulo& r)
{
    l.Append();
    l.FieldByName("CODIGO").AsString(r.codigo);
    l.FieldByName("NUMERO").AsString(r.numero);
    l.FieldByName("DESCRICAO").AsString(r.descricao);
    l.FieldByName("CODBARRA").AsString(r.codBarra);
    l.FieldByName("REFE").AsString("REF-77");
    l.FieldByName("QUANT").AsInteger(r.quant);
    l.FieldByName("PRECO").AsCurrency(Currency::DeDouble(12.5));
    l.FieldByName("PrecoPromocaional").AsCurrency(Currency::DeDouble(9.9));
    l.Post();
}

// The profile of the installation for one test, put back afterwards.
class PerfilDaEmpresa {
public:
    PerfilDaEmpresa(const std::string& pIni, const std::string& pNome) : m_antes(estado::empresa)
    {
        estado::empresa.vEmpresaIni = pIni;
        estado::empresa.vEmpresa = pNome;
    }
    ~PerfilDaEmpresa() { estado::empresa = m_antes; }

private:
    estado::TEmpresaPerfil m_antes;
};

TEST(EtiquetaModelosEmbutidos, ModelosDeCadaPerfil)
{
    struct TEsperado {
        int id;
        const char* descricao;
        int porLinha;
    };
    const char* padrao = "MODELO PROGRAMA PRE-PROGRAMADO";
    const struct {
        const char* ini;
        const char* nome;
        std::vector<TEsperado> modelos;
        bool precoOculto;
    } casos[] = {
        {"ZKX", "ZKX MODAS LTDA", {{-1, padrao, 3}}, false},
        {"ZKX", "ZKX ZOFRE CONFECCOES", {}, false},
        {"ZOJ", "ZOJ CALCADOS", {{-1, padrao, 3}}, false},
        {"ZOQ", "ZOQ LTDA", {{-1, "TIVO RENSA", 2}, {-2, "ZOQUEIROS", 3}}, false},
        {"QZV", "QZV ZOFRE", {{-1, "GRANDE", 1}, {-2, "PEQUENA 2 POR LINHA", 1}}, false},
        {"QW ", "QW BAZAR", {{-1, "GRANDE", 1}, {-2, "PEQUENA 2 POR LINHA", 1}}, false},
        {"KQW", "KQW MODA", {{-1, padrao, 3}}, true},
        {"KVQ", "KVQ MODA", {{-1, padrao, 3}}, true},
        {"ZUV", "ZUV", {{-1, padrao, 1}}, false},
        {"ZHQ", "ZHQ", {{-1, padrao, 3}}, false},
        {"QOX", "QOX", {{-1, padrao, 2}}, false},
        {"QIZ", "QIZ", {{-1, padrao, 2}}, false},
        {"KQX", "KQX", {{-1, padrao, 2}}, false},
        {"KWX", "KWX", {{-1, padrao, 2}}, false},
        {"KXZ", "KXZ", {{-1, padrao, 2}}, false},
        {"WIQ", "WIQ", {{-1, padrao, 3}}, false},
        {"VQX", "VQX", {{-1, padrao, 2}}, false},
        {"KIQ", "KIQ", {{-1, padrao, 2}}, false},
        {"QW", "QW", {}, false},
        {"LOJ", "LOJAS DEMONSTRAÇÃO LTDA", {}, false},
        {"", "", {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("[") + c.ini + "] " + c.nome);
        const PerfilDaEmpresa perfil(c.ini, c.nome);
        const std::vector<TEtiquetaModelo> modelos = EtiquetaModelosEmbutidos(EncodeDate(2026, 3, 14));
        EXPECT_EQ(EtiquetaModelosEmbutidos_OcultarPreco(), c.precoOculto);
        ASSERT_EQ(modelos.size(), c.modelos.size());
        for (size_t i = 0; i < modelos.size(); ++i) {
            const TEtiquetaModelo& m = modelos[i];
            SCOPED_TRACE(m.Descricao);
            EXPECT_EQ(m.Id, c.modelos[i].id);
            EXPECT_EQ(m.Descricao, c.modelos[i].descricao);
            EXPECT_EQ(m.QtEtqPorLinha, c.modelos[i].porLinha);
            EXPECT_EQ(m.ComandoQtLinha, "P<QtEtiq>");
            EXPECT_EQ(m.LogoTexto, "");
            EXPECT_EQ(m.ParcelaQt, 1);
            EXPECT_FALSE(EtiquetaImprimir_Zpl(m.Descricao)) << "all are EPL2";
            ASSERT_FALSE(m.Itens.empty());
            // The grade's stored barcode only for the second ZOQ model and the two QZV ones; the others bar
            // code-and-grade.
            const bool codBarra = (std::string(c.ini) == "ZOQ" && m.Id == -2) || std::string(c.ini) == "QZV" ||
                                  std::string(c.ini) == "QW ";
            int barras = 0;
            for (size_t k = 0; k < m.Itens.size(); ++k) {
                const TEtiquetaModeloItem& it = m.Itens[k];
                SCOPED_TRACE(it.Texto + " " + it.NomeCampo);
                EXPECT_EQ(it.Ordem, int(k) + 1);
                EXPECT_GE(it.NrEtiq, 1);
                EXPECT_LE(it.NrEtiq, m.QtEtqPorLinha);
                EXPECT_LE(it.NomeCampo.size(), 200u);
                // Tags numbered with the item's own label: numbering them again changes nothing.
                EXPECT_EQ(EtiquetaCampos_Numerar(it.NomeCampo, it.NrEtiq), it.NomeCampo);
                EXPECT_EQ(EtiquetaCampos_Numerar(it.NomeCampo, it.NrEtiq % 3 + 1), it.NomeCampo);
                if (k > 0) {
                    EXPECT_GE(it.NrEtiq, m.Itens[k - 1].NrEtiq) << "label 1's items first, then 2, then 3";
                }
                if (it.Texto.starts_with("B")) {
                    ++barras;
                    EXPECT_EQ(it.NomeCampo.find(codBarra ? "<CodBarra" : "<Codigo"), 0u);
                    EXPECT_EQ(it.Texto.find("<CodBarra>") != std::string::npos, codBarra);
                }
            }
            EXPECT_GT(barras, 0);
        }
    }
}

TEST(EtiquetaModelosEmbutidos, DataDeTrabalhoEscritaNoTexto)
{
    const struct {
        const char* ini;
        const char* data;
    } casos[] = {{"ZUV", "14/03/26"}, {"QIZ", "14/03/26"}, {"KIQ", "14/03/2026"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ini);
        const PerfilDaEmpresa perfil(c.ini, c.ini);
        const std::vector<TEtiquetaModelo> modelos = EtiquetaModelosEmbutidos(EncodeDate(2026, 3, 14));
        ASSERT_EQ(modelos.size(), 1u);
        int datas = 0;
        for (const TEtiquetaModeloItem& it : modelos[0].Itens)
            datas += it.NomeCampo == c.data;
        EXPECT_EQ(datas, modelos[0].QtEtqPorLinha == 1 ? 2 : modelos[0].QtEtqPorLinha) << "one on each label";
    }
}

class EmbutidosImpressos : public AmbienteWindows {
protected:
    void SetUp() override { EtiquetaLista_CriarCampos(m_lista); }
    // The model's stream written to the port "LPT1" as a file, read back.
    std::string Imprimir(const TEtiquetaModelo& m)
    {
        TEtiquetaLinhasImpressas linhas;
        MontarLinhas(m_lista, m.QtEtqPorLinha, TEtiquetaPrecoEscolha::Venda, linhas);
        TEtiquetaImpressao imp;
        imp.ModeloId = m.Id;
        imp.ParcelaQt = m.ParcelaQt;
        imp.EmpresaIni = estado::empresa.vEmpresaIni;
        imp.DataHoje = EncodeDate(2026, 3, 14);
        EXPECT_EQ(ImprimirModelo(m, linhas, imp, "LPT1"), "");
        return Ler("C:\\Mervan\\Portas\\LPT1");
    }
    TVirtualTable m_lista;
};

TEST_F(EmbutidosImpressos, ZkxTresPorLinha)
{
    const PerfilDaEmpresa perfil("ZKX", "ZKX MODAS");
    const auto modelos = EtiquetaModelosEmbutidos(EncodeDate(2026, 3, 14));
    ASSERT_EQ(modelos.size(), 1u);
    Acrescentar(m_lista, {"00123", "001", "CAMISA POLO MANGA CURTA AZUL MARINHO", "", 1});
    Acrescentar(m_lista, {"00123", "002", "CAMISA POLO MANGA CURTA AZUL MARINHO", "", 1});
    Acrescentar(m_lista, {"00456", "010", "BERMUDA", "", 4});
    EXPECT_EQ(Imprimir(modelos[0]),
              "N\r\n"
              "A35,1,0,2,1,1,N,\"CAMISA POLO MANGA\"\r\n"
              "A35,31,0,2,1,1,N,\"CURTA AZUL MARINHO\"\r\n"
              "B65,51,0,2,2,5,60,N,\"00123001\"\r\n"
              "A65,119,0,3,1,1,N,\"00123001\"\r\n"
              "A65,138,0,3,1,1,N,\"12,50\"\r\n"
              "A315,1,0,2,1,1,N,\"CAMISA POLO MANGA\"\r\n"
              "A315,31,0,2,1,1,N,\"CURTA AZUL MARINHO\"\r\n"
              "B355,51,0,2,2,5,60,N,\"00123002\"\r\n"
              "A355,119,0,3,1,1,N,\"00123002\"\r\n"
              "A355,138,0,3,1,1,N,\"12,50\"\r\n"
              "A605,1,0,2,1,1,N,\"BERMUDA\"\r\n"
              "A605,31,0,2,1,1,N\r\n"
              "B645,51,0,2,2,5,60,N,\"00456010\"\r\n"
              "A645,119,0,3,1,1,N,\"00456010\"\r\n"
              "A645,138,0,3,1,1,N,\"12,50\"\r\n"
              "P1\r\nN\r\n"
              // the three other labels of 00456 010: one row, its positions all filled
              "A35,1,0,2,1,1,N,\"BERMUDA\"\r\n"
              "A35,31,0,2,1,1,N\r\n"
              "B65,51,0,2,2,5,60,N,\"00456010\"\r\n"
              "A65,119,0,3,1,1,N,\"00456010\"\r\n"
              "A65,138,0,3,1,1,N,\"12,50\"\r\n"
              "A315,1,0,2,1,1,N,\"BERMUDA\"\r\n"
              "A315,31,0,2,1,1,N\r\n"
              "B355,51,0,2,2,5,60,N,\"00456010\"\r\n"
              "A355,119,0,3,1,1,N,\"00456010\"\r\n"
              "A355,138,0,3,1,1,N,\"12,50\"\r\n"
              "A605,1,0,2,1,1,N,\"BERMUDA\"\r\n"
              "A605,31,0,2,1,1,N\r\n"
              "B645,51,0,2,2,5,60,N,\"00456010\"\r\n"
              "A645,119,0,3,1,1,N,\"00456010\"\r\n"
              "A645,138,0,3,1,1,N,\"12,50\"\r\n"
              "P1\r\nN\r\n");
}

TEST_F(EmbutidosImpressos, ZoqSegundoModeloComOsCodigosDeBarrasDaGrade)
{
    const PerfilDaEmpresa perfil("ZOQ", "ZOQ CALCADOS");
    const auto modelos = EtiquetaModelosEmbutidos(EncodeDate(2026, 3, 14));
    ASSERT_EQ(modelos.size(), 2u);
    const std::string descricao = "TENIS CORRIDA AMORTECRUNNER PRO MASCULINO PRETO E BRANCO 42";
    Acrescentar(m_lista, {"00123", "001", descricao.c_str(), "7891234567895", 2});
    Acrescentar(m_lista, {"00123", "002", descricao.c_str(), "12345670", 2});
    Acrescentar(m_lista, {"00125", "003", "CHINELO", "", 2});
    const std::string t1 = "TENIS CORRIDA AMORTE", t2 = "CRUNNER PRO MASCULIN", t3 = "O PRETO E BRANCO 42";
    EXPECT_EQ(Imprimir(modelos[1]),
              "I8,A,001\r\n\r\n\r\nq831\r\nrN\r\nS4\r\nD8\r\nZT\r\nJF\r\nOD\r\nR8,0\r\nf100\r\nN\r\n"
              "A16,1,0,2,1,1,N,\"" + t1 + "\"\r\n"
              "A16,21,0,2,1,1,N,\"" + t2 + "\"\r\n"
              "A17,41,0,2,1,1,N,\"" + t3 + "\"\r\n"
              "B29,64,0,E30,2,4,80,B,\"7891234567895\"\r\n"
              "A288,1,0,2,1,1,N,\"" + t1 + "\"\r\n"
              "A288,21,0,2,1,1,N,\"" + t2 + "\"\r\n"
              "A289,41,0,2,1,1,N,\"" + t3 + "\"\r\n"
              "B301,64,0,E30,2,4,80,B,\"7891234567895\"\r\n"
              "A559,1,0,2,1,1,N,\"" + t1 + "\"\r\n"
              "A559,21,0,2,1,1,N,\"" + t2 + "\"\r\n"
              "A560,41,0,2,1,1,N,\"" + t3 + "\"\r\n"
              "B572,64,0,E80,2,4,80,B,\"12345670\"\r\n"
              "P1\r\nN\r\n"
              "A16,1,0,2,1,1,N,\"" + t1 + "\"\r\n"
              "A16,21,0,2,1,1,N,\"" + t2 + "\"\r\n"
              "A17,41,0,2,1,1,N,\"" + t3 + "\"\r\n"
              "B29,64,0,E80,2,4,80,B,\"12345670\"\r\n"
              // no stored barcode: interleaved 2 of 5 with code-and-grade
              "A288,1,0,2,1,1,N,\"CHINELO\"\r\n"
              "A288,21,0,2,1,1,N\r\n"
              "A289,41,0,2,1,1,N\r\n"
              "B301,64,0,2,2,4,80,B,\"00125003\"\r\n"
              "A559,1,0,2,1,1,N,\"CHINELO\"\r\n"
              "A559,21,0,2,1,1,N\r\n"
              "A560,41,0,2,1,1,N\r\n"
              "B572,64,0,2,2,4,80,B,\"00125003\"\r\n"
              "P1\r\nN\r\n");

    // The first model prints the reference, from its first character.
    const std::string primeiro = Imprimir(modelos[0]);
    EXPECT_NE(primeiro.find("A16,44,0,2,1,1,N,\"Ref: REF-77\"\r\n"), std::string::npos) << primeiro;
}

TEST_F(EmbutidosImpressos, EtiquetaDeClienteTrocaADataPeloAniversario)
{
    const PerfilDaEmpresa perfil("ZUV", "ZUV");
    const auto modelos = EtiquetaModelosEmbutidos(EncodeDate(2026, 3, 14));
    ASSERT_EQ(modelos.size(), 1u);
    m_lista.Append();
    m_lista.FieldByName("CODIGO").AsString("935.411.347-80");
    m_lista.FieldByName("DESCRICAO").AsString("JOÃO ÇAPATEIRO");
    m_lista.FieldByName("REFE").AsString("09/07");
    m_lista.FieldByName("QUANT").AsInteger(1);
    m_lista.Post();
    const std::string s = Imprimir(modelos[0]);
    for (const char* linha : {"A250,155,0,1,1,1,N,\"09/07\"\r\n", "A666,155,0,1,1,1,N,\"09/07\"\r\n",
                              "A10,150,0,3,1,1,N\r\n", "B20,70,0,2,2,5,50,N,\"93541134780\"\r\n",
                              "A20,124,0,2,1,1,N,\"935.411.347-80\"\r\n", "A290,70,0,4,2,2,N\r\n"})
        EXPECT_NE(s.find(linha), std::string::npos) << linha << " in\n" << s;
    EXPECT_EQ(s.find("14/03/26"), std::string::npos) << s;
    EXPECT_EQ(s.find("R$"), std::string::npos) << s;
}

TEST_F(EmbutidosImpressos, VqxEscreveOPrecoCodificado)
{
    const PerfilDaEmpresa perfil("VQX", "VQX");
    const auto modelos = EtiquetaModelosEmbutidos(EncodeDate(2026, 3, 14));
    ASSERT_EQ(modelos.size(), 1u);
    Acrescentar(m_lista, {"00123", "001", "CAMISA", "", 1});
    // the whole part of 12,50 written backwards
    const std::string s = Imprimir(modelos[0]);
    EXPECT_NE(s.find("A210,20,1,3,1,1,N,\"VS21\"\r\n"), std::string::npos) << s;
}

// The label screen on a real database and the built-in models of its profile.
class EmbutidosNaTela : public ComOsMestres {
protected:
    void TearDown() override
    {
        shell::vCfg_Porta_ImpressoraEtiqueta = m_portaAntes;
        ComOsMestres::TearDown();
    }
    std::string m_portaAntes = shell::vCfg_Porta_ImpressoraEtiqueta;
    ModalTeste::Escopo escopo;
};

TEST_F(EmbutidosNaTela, EscolhidoEImpressoMasNuncaNoEditor)
{
    mestre->Escrever("insert into CAD_ETIQUETA (ID, DESCRICAO, QTETQPORLINHA, COMANDOCONFIGURACAO, COMANDOQTLINHA, "
                     "PARCELAQT) values (5, 'DA LOJA', 1, 'N', 'P<QtEtiq>', 1)");
    const PerfilDaEmpresa perfil("KIQ", "KIQ MODAS");
    shell::vDataHoje = EncodeDate(2026, 3, 14);
    std::unique_ptr<TFrmEtiquetaDeCodigoDeBarras_Novo> f(NovoForm<TFrmEtiquetaDeCodigoDeBarras_Novo>(nullptr));
    ASSERT_EQ(f->DBLookupComboBox1->Items().Count(), 2);
    EXPECT_EQ(f->DBLookupComboBox1->Items()[1], "MODELO PROGRAMA PRE-PROGRAMADO") << "after the stored models";
    EXPECT_TRUE(f->rgImpPreco->Visible());

    // "A&lterar" on the built-in model does nothing; the editor lists only the stored one.
    ASSERT_TRUE(f->cdsModeloEtiqueta.Locate("Id", -1));
    f->btnAlterarClick(nullptr);
    EXPECT_FALSE(f->pnlCadCadastro->Visible());
    f->btnCadEtiquetaClick(nullptr);
    EXPECT_EQ(f->cdsModeloEtiqueta.RecordCount(), 1);
    EXPECT_EQ(f->cdsModeloEtiqueta.FieldByName("Id").AsInteger(), 5);
    f->btnCadSairClick(nullptr);
    EXPECT_EQ(f->DBLookupComboBox1->Items().Count(), 2);

    // Printed a day later, it still carries the date of the opening.
    shell::vDataHoje = EncodeDate(2026, 3, 15);
    Acrescentar(f->cdsEtiquetas, {"00123", "001", "CAMISA", "", 1});
    f->DBLookupComboBox1->ItemIndex(1);
    shell::vCfg_Porta_ImpressoraEtiqueta = "LPT2";
    gravador.Responder(core::tmbNao);
    f->btnImprimirClick(nullptr);
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Impressão ok?"});
    const std::string s = Ler("C:\\Mervan\\Portas\\LPT2");
    EXPECT_EQ(s.rfind("N\r\nA16,4,0,2,1,1,N,\"CAMISA\"\r\n", 0), 0u) << s;
    EXPECT_NE(s.find("A250,140,0,1,1,1,N,\"14/03/2026\"\r\n"), std::string::npos) << s;
    EXPECT_NE(s.find("A16,134,0,3,1,1,N,\"R$ 9,90\"\r\n"), std::string::npos) << s;
    EXPECT_EQ(mestre->Ler("select count(*) from CAD_ETIQUETA"), "1") << "nothing written";
}

TEST_F(EmbutidosNaTela, PrecoOcultoParaKqw)
{
    for (const char* ini : {"KQW", "ZKX"}) {
        SCOPED_TRACE(ini);
        const PerfilDaEmpresa perfil(ini, std::string(ini) + " ZOFRE");
        std::unique_ptr<TFrmEtiquetaDeCodigoDeBarras_Novo> f(NovoForm<TFrmEtiquetaDeCodigoDeBarras_Novo>(nullptr));
        EXPECT_EQ(f->rgImpPreco->Visible(), std::string(ini) != "KQW");
        EXPECT_EQ(f->DBLookupComboBox1->Items().Count(), std::string(ini) == "KQW" ? 1 : 0);
    }
}

} // namespace EtiquetaModelosEmbutidos_teste
