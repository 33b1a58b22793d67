#include "nfeadm/uMDFeMontagem.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaTexto.h"
#include "fakes/EsquemasNFe.h"
#include "fiscal/uDmEcf.h"
#include "nfeadm/MDFeMontagemDeTeste.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/MDFe.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace uMDFeMontagem_teste {

using namespace nfeadm;
using M = AutoridadeMDFeFalsa;

// The assembly's plain class over the fixture's documents.
class MontagemMDFe : public MDFeMontagemDeTeste {
protected:
    void SetUp() override
    {
        MDFeMontagemDeTeste::SetUp();
        montagem = std::make_unique<TMDFeMontagem>(shell::DMMaster->IBServer);
        montagem->Limpar();
    }
    void TearDown() override
    {
        montagem.reset();
        MDFeMontagemDeTeste::TearDown();
    }

    std::string Pesquisar(const std::string& operacao = "%", bool todas = false)
    {
        TMDFeMontagemPesquisa p;
        p.Operacao = operacao;
        p.Data1 = EncodeDate(2026, 3, 11);
        p.Data2 = EncodeDate(2026, 3, 14);
        p.Loja = "01";
        p.TodasLojas = todas;
        int linhas = -1;
        EXPECT_TRUE(montagem->Pesquisar(p, linhas));
        std::string r;
        TDataSet& d = montagem->cdsMntPedidoPesq;
        for (d.First(); !d.Eof(); d.Next())
            r += (r.empty() ? "" : " ") + d.FieldByName("Pedido").AsString();
        EXPECT_EQ(linhas, d.RecordCount());
        d.First();
        return r;
    }
    void Ir(const std::string& pedido) { ASSERT_TRUE(montagem->cdsMntPedidoPesq.Locate("Pedido", TValor(pedido))); }
    std::string Marcar(const std::string& pedido)
    {
        Ir(pedido);
        bool desmarcou = false;
        return montagem->Marcar(desmarcou);
    }
    // The documents ticked and added, the component set up as the page does before "Criar MDFe".
    void Selecionar(std::initializer_list<const char*> pedidos)
    {
        Pesquisar();
        for (const char* p : pedidos)
            ASSERT_EQ(Marcar(p), "") << p;
        ASSERT_TRUE(montagem->Adicionar());
        ASSERT_TRUE(MDFe_Ini(nullptr, mdfe, &damdfe, 0, "01"));
        Transporte();
    }
    std::unique_ptr<TMDFeMontagem> montagem;
};

TEST_F(MontagemMDFe, PesquisaOfereceSoNFeDaLojaForaDeManifestoAtivo)
{
    Documento("V1", "1", "000010", 101);
    Documento("T1", "3", "02", 102);                              // transfer to store 02
    Documento("D1", "6", "000010", 103);                          // no supplier 000010: left out
    Documento("VC", "1", "000010", 104, "DESISTENCIA");           // cancelled
    Documento("V65", "1", "000010", 105, "", "01", "65");         // NFC-e
    Documento("VL2", "1", "000010", 106, "", "02");               // another store
    Documento("VOLD", "1", "000010", 107, "", "01", "55", EncodeDate(2026, 3, 1));
    for (const auto& [pedido, nseq] : {std::pair{"M1", 1}, {"M2", 2}, {"M9", 9}, {"M3", 3}}) {
        Documento(pedido, "1", "000011", 200 + nseq);
        NoManifesto(nseq, pedido, 200 + nseq);
    }
    Documento("VK", "1", "000010", 108);
    mestre->Escrever("update PEDI01 set NFE_CHAVE = '' where PEDIDO = 'VK'");

    const struct { const char* operacao; bool todas; const char* esperado; } casos[] = {
        {"%", false, "V1 T1 M3"}, {"1", false, "V1 M3"}, {"3", false, "T1"}, {"6", false, ""},
        {"%", true, "V1 T1 VL2 M3"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.operacao) + (c.todas ? " todas" : ""));
        EXPECT_EQ(Pesquisar(c.operacao, c.todas), c.esperado);
    }
}

TEST_F(MontagemMDFe, LinhaDaPesquisaComParticipanteTotaisEPeso)
{
    Documento("V1", "1", "000010", 101);
    Item("V1", "1", "00001", 3);
    Item("V1", "1", "00002", 5);  // no weight: counts 0
    Item("V1", "5", "00001", 9);  // another type under the same order: not this document's
    Documento("T1", "3", "02", 102);
    mestre->Escrever("insert into NOTA01_HIST (ID, TIPO, PEDIDO, NSEQ) values (900, 'CC', 'V1', 1)");
    Pesquisar();
    TDataSet& d = montagem->cdsMntPedidoPesq;
    Ir("V1");
    EXPECT_EQ(d.FieldByName("CodPart").AsString(), "1.000010");
    EXPECT_EQ(d.FieldByName("lkPartic_Nome").AsString(), "CONSTRUTORA HORIZONTE");
    EXPECT_EQ(d.FieldByName("lkPartic_Uf").AsString(), "SP");
    EXPECT_EQ(d.FieldByName("lkPartic_Cidade").AsString(), "CAMPINAS");
    EXPECT_EQ(d.FieldByName("TotalLiq").AsCurrency(), Currency(280));
    EXPECT_DOUBLE_EQ(d.FieldByName("TotalPesoLiq").AsFloat(), 150);
    EXPECT_EQ(d.FieldByName("lkCartaDeCorrecao").AsString(), "X");
    EXPECT_EQ(d.FieldByName("lkTipoDescricao").AsString(), "S. Venda");
    EXPECT_FALSE(d.FieldByName("Selecionado").AsBoolean());
    Ir("T1");
    EXPECT_EQ(d.FieldByName("CodPart").AsString(), "3.02");
    EXPECT_EQ(d.FieldByName("lkPartic_Nome").AsString(), "LOJA DOIS LTDA");
    EXPECT_EQ(d.FieldByName("TotalLiq").AsCurrency(), Currency(410));  // the note's value, no discount
    EXPECT_DOUBLE_EQ(d.FieldByName("TotalPesoLiq").AsFloat(), 0);
    EXPECT_EQ(d.FieldByName("lkCartaDeCorrecao").AsString(), "");
}

TEST_F(MontagemMDFe, MarcarRecusaParticipanteIncompletoEMarcarTodasNaoConfere)
{
    Documento("V1", "1", "000010", 101);
    Documento("SU", "1", "000012", 102);
    Documento("SC", "1", "000013", 103);
    Pesquisar();
    EXPECT_EQ(Marcar("SU"), std::string(cMsgMntSemUF) + "CLIENTE SEM UF!");
    EXPECT_EQ(Marcar("SC"), std::string(cMsgMntSemCidade) + "CLIENTE SEM CIDADE!");
    EXPECT_FALSE(montagem->cdsMntPedidoPesq.FieldByName("Checar").AsBoolean());
    EXPECT_FALSE(montagem->Adicionar());  // nothing ticked

    // Tick-all ticks them anyway; the check before saving refuses them, nothing is written.
    montagem->MarcarTodas(true);
    ASSERT_TRUE(montagem->Adicionar());
    EXPECT_EQ(montagem->cdsMntPedidoSelecionado.RecordCount(), 3);
    const auto aviso = montagem->Conferir();
    ASSERT_TRUE(aviso);
    EXPECT_EQ(aviso->Texto, std::string(cMsgMntSemUF) + "CLIENTE SEM UF!");
    TACBrMDFe componente;
    EXPECT_EQ(montagem->Criar(componente), TMDFeCriacao::Falhou);
    EXPECT_EQ(Contar("NOTA01_HIST"), 0);
    EXPECT_EQ(Contar("PEDI01TRANSP"), 0);
    EXPECT_EQ(Contar("GERA_SEQ"), 0);

    // An added row is selected: ticking it again is refused and a new search keeps it marked.
    EXPECT_EQ(Marcar("V1"), cMsgMntJaSelecionado);
    Pesquisar();
    Ir("V1");
    EXPECT_TRUE(montagem->cdsMntPedidoPesq.FieldByName("Selecionado").AsBoolean());
    EXPECT_EQ(Marcar("V1"), cMsgMntJaSelecionado);
    EXPECT_FALSE(montagem->Adicionar());
    EXPECT_EQ(montagem->cdsMntPedidoSelecionado.RecordCount(), 3);
}

TEST_F(MontagemMDFe, ConferirListaVaziaEMaisDeUmEstado)
{
    EXPECT_EQ(montagem->Conferir()->Texto, cMsgMntSemDados);
    Documento("V1", "1", "000010", 101);
    Documento("VR", "1", "000014", 102);
    Pesquisar();
    bool desmarcou = false;
    for (const char* p : {"V1", "VR"}) {
        Ir(p);
        ASSERT_EQ(montagem->Marcar(desmarcou), "");
    }
    // Unticking one row says so (the tick-all box goes off).
    ASSERT_EQ(montagem->Marcar(desmarcou), "");
    EXPECT_TRUE(desmarcou);
    ASSERT_EQ(montagem->Marcar(desmarcou), "");
    ASSERT_TRUE(montagem->Adicionar());
    EXPECT_EQ(montagem->Conferir()->Texto, cMsgMntVariasUF);
    TACBrMDFe componente;
    EXPECT_EQ(montagem->Criar(componente), TMDFeCriacao::Falhou);
    EXPECT_EQ(Contar("NOTA01_HIST"), 0);
}

TEST_F(MontagemMDFe, GravarCabecalhoLinhasEPlacaNumaTransacaoMantendoATransportadora)
{
    Documento("V1", "1", "000010", 101);
    Documento("T1", "3", "02", 102);
    Documento("V2", "1", "000011", 103);
    mestre->Escrever("insert into PEDI01TRANSP (PEDIDO, CODTRANSP, PLACA, MOTORISTA) values ('T1', '000050', 'XYZ9999', 'ANTIGO')");
    Selecionar({"V1", "T1"});
    ASSERT_TRUE(montagem->Gravar(true)) << (gravador.Textos().empty() ? "" : gravador.Textos().back());
    const int id = montagem->Id();
    EXPECT_GT(id, 0);
    EXPECT_EQ(Linha(id, "TIPO, LOJA, NSEQ"), "MDFe|01|1");
    EXPECT_EQ(Contar("NOTA01_HIST where DATA = '14.03.2026 00:00:00'"), 1);
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select PEDIDO, CODTRANSP, PLACA, MOTORISTA from PEDI01TRANSP order by PEDIDO"),
              (std::vector<std::string>{"T1|000050|ABC1D23|0007", "V1|<null>|ABC1D23|0007"}));
    TDataSet& s = montagem->cdsMntPedidoSelecionado;
    for (s.First(); !s.Eof(); s.Next())
        EXPECT_TRUE(s.FieldByName("lkDbSalvo").AsBoolean());

    // A later save reuses the header and writes only the new line.
    Pesquisar();
    Ir("V2");
    bool desmarcou = false;
    ASSERT_EQ(montagem->Marcar(desmarcou), "");
    ASSERT_TRUE(montagem->Adicionar());
    ASSERT_TRUE(montagem->Gravar(false));
    EXPECT_EQ(montagem->Id(), id);
    EXPECT_EQ(Contar("NOTA01_HIST"), 1);
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select PEDIDO, NUMERO from NOTA01_HIST_LN where IDHIST = " +
                                                  std::to_string(id) + " order by PEDIDO"),
              (std::vector<std::string>{"T1|102", "V1|101", "V2|103"}));
    EXPECT_EQ(Contar("PEDI01TRANSP"), 2);  // without the transport data only the lines
}

TEST_F(MontagemMDFe, CriarNumeraAssinaEnviaEGuardaOAutorizado)
{
    Documento("V1", "1", "000010", 101);
    Item("V1", "1", "00001", 3);
    Documento("V2", "1", "000011", 102);
    Item("V2", "1", "00001", 1);
    Documento("V3", "1", "000010", 103);
    Selecionar({"V1", "V2", "V3"});
    ASSERT_EQ(montagem->Criar(mdfe), TMDFeCriacao::Autorizado);
    const int id = montagem->Id();
    EXPECT_EQ(montagem->NSeq(), cMDFeEnviado);
    EXPECT_EQ(Linha(id, "NSEQ, NUMERO, MODELO, SERIE, XMLSTATUS"), "2|000001|58|1|100 - Autorizado o uso do MDF-e");
    EXPECT_EQ(mestre->Ler("select SEQUENCIAL from GERA_SEQ where LOJA = '01' and MODULO = 'MDFE'"), "1");
    const std::string xml = Linha(id, "XML");
    EXPECT_EQ(Linha(id, "XMLDEST"), xml);
    EXPECT_NE(xml.find(M::cProtocolo), std::string::npos);

    const std::string assinado = dfe::MDFe_ElementoMDFe(xml);
    EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), "mdfe_v3.00.xsd", assinado, "mdfe-3.00"), "");
    std::string motivo;
    EXPECT_TRUE(dfe::Assinatura_Verificar(assinado, motivo)) << motivo;

    // One unloading municipality per participant municipality, each with its keys; totals as summed.
    const dfe::TMDFe m = dfe::MDFe_LerXml(xml);
    ASSERT_EQ(m.infMunDescarga.size(), 2u);
    EXPECT_EQ(m.infMunDescarga[0].cMunDescarga, 3509502);
    EXPECT_EQ(m.infMunDescarga[0].infNFe.size(), 2u);
    EXPECT_EQ(m.infMunDescarga[1].cMunDescarga, 3550308);
    ASSERT_EQ(m.infMunDescarga[1].infNFe.size(), 1u);
    EXPECT_EQ(m.infMunDescarga[1].infNFe[0].chNFe, "35260312345678000195550010000001021000001020");
    EXPECT_EQ(m.ide.UFFim, "SP");
    EXPECT_EQ(m.tot.qNFe, 3);
    EXPECT_EQ(m.tot.vCarga, Currency(840));
    EXPECT_DOUBLE_EQ(m.tot.qCarga, 200);
    EXPECT_EQ(m.ide.nMDF, 1);
    EXPECT_EQ(m.rodo.veicTracao.placa, "ABC1D23");

    // The documents are no longer offered.
    EXPECT_EQ(Pesquisar(), "");
}

TEST_F(MontagemMDFe, RecusadoFicaEnviadoENovoCriarConsultaAntesDeNovoNumero)
{
    Documento("V1", "1", "000010", 101);
    Selecionar({"V1"});
    autoridade.ResponderRecepcao(686);
    ASSERT_EQ(montagem->Criar(mdfe), TMDFeCriacao::Recusado);
    const int id = montagem->Id();
    EXPECT_EQ(Linha(id, "NSEQ, NUMERO"), "2|000001");
    EXPECT_EQ(Linha(id, "XMLDEST"), "");
    EXPECT_EQ(core::TextoTamanho(montagem->vXmlStatus), 100);
    EXPECT_EQ(Linha(id, "XMLSTATUS"), montagem->vXmlStatus);

    // Pressed again: the authority knows no such manifest, so the same row takes a new number.
    autoridade.ResponderConsulta(217);
    autoridade.ResponderRecepcao(100);
    ASSERT_TRUE(MDFe_Ini(nullptr, mdfe, &damdfe, 0, "01"));
    Transporte();
    ASSERT_EQ(montagem->Criar(mdfe), TMDFeCriacao::Autorizado);
    EXPECT_EQ(autoridade.PedidosEm(M::cConsulta), 1u);
    EXPECT_EQ(montagem->Id(), id);
    EXPECT_EQ(Contar("NOTA01_HIST"), 1);
    EXPECT_EQ(Linha(id, "NSEQ, NUMERO"), "2|000002");
    EXPECT_EQ(Contar("NOTA01_HIST_LN"), 1);
}

TEST_F(MontagemMDFe, EnvioSemRespostaNuncaNumeradoDuasVezes)
{
    Documento("V1", "1", "000010", 101);
    Selecionar({"V1"});
    autoridade.Derrubar(M::cRecepcao);
    EXPECT_THROW(montagem->Criar(mdfe), dfe::EServicoNFe);
    const int id = montagem->Id();
    EXPECT_EQ(Linha(id, "NSEQ, NUMERO"), "2|000001");
    const std::string assinado = Linha(id, "XML");
    EXPECT_FALSE(assinado.empty());

    // The query gets no answer either: nothing is drawn, the row stays as it was.
    autoridade.Derrubar(M::cConsulta);
    ASSERT_TRUE(MDFe_Ini(nullptr, mdfe, &damdfe, 0, "01"));
    EXPECT_THROW(montagem->Criar(mdfe), dfe::EServicoNFe);
    EXPECT_EQ(mestre->Ler("select SEQUENCIAL from GERA_SEQ where MODULO = 'MDFE'"), "1");
    EXPECT_EQ(Linha(id, "NSEQ, NUMERO, XML"), "2|000001|" + assinado);

    // It landed after all: its protocol is stored, the manifest is kept and nothing new is sent.
    autoridade.ResponderConsulta(100);
    const size_t envios = autoridade.PedidosEm(M::cRecepcao);
    ASSERT_TRUE(MDFe_Ini(nullptr, mdfe, &damdfe, 0, "01"));
    ASSERT_EQ(montagem->Criar(mdfe), TMDFeCriacao::JaAutorizado);
    EXPECT_EQ(autoridade.PedidosEm(M::cRecepcao), envios);
    EXPECT_EQ(mestre->Ler("select SEQUENCIAL from GERA_SEQ where MODULO = 'MDFE'"), "1");
    EXPECT_NE(Linha(id, "XMLDEST").find(M::cProtocolo), std::string::npos);
    EXPECT_EQ(vMDFe_Numero, "000001");
    ASSERT_EQ(mdfe.Manifestos.Count(), 1);  // loaded for its print
    EXPECT_EQ(mdfe.Manifestos[0].MDFe.procMDFe.cStat, 100);
}

TEST_F(MontagemMDFe, SemContadorAsPlacasFicamEnadaEEnviado)
{
    Documento("V1", "1", "000010", 101);
    Selecionar({"V1"});
    fiscal::DmEcf = nullptr;
    EXPECT_EQ(montagem->Criar(mdfe), TMDFeCriacao::Falhou);
    EXPECT_EQ(Linha(montagem->Id(), "NSEQ, NUMERO"), "1|");
    EXPECT_EQ(mestre->Ler("select PLACA from PEDI01TRANSP where PEDIDO = 'V1'"), "ABC1D23");
    EXPECT_EQ(autoridade.PedidosEm(M::cRecepcao), 0u);
}

TEST(MontagemOperacoes, ListaEPadrao)
{
    core::TDynamicStringArray tipos, textos;
    int padrao = -1;
    MDFeMontagem_Operacoes(tipos, textos, padrao);
    EXPECT_EQ(tipos, (core::TDynamicStringArray{"%", "1", "3", "6"}));
    EXPECT_EQ(textos[3], "Devolução para fábrica");
    EXPECT_EQ(padrao, 1);
    EXPECT_EQ(MDFeMontagem_OperacaoTipos("%"), (core::TDynamicStringArray{"1", "3", "6"}));
    EXPECT_TRUE(MDFeMontagem_OperacaoTipos("2").empty());
}

} // namespace uMDFeMontagem_teste
