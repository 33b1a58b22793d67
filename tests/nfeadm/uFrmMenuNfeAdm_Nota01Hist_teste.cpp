#include "nfeadm/uFrmMenuNfeAdm_Nota01Hist.h"
#include "DocumentosDeTeste.h"
#include "fakes/EsquemasNFe.h"
#include "nfeadm/bibliotecaACBrMDFe.h"
#include "nfeadm/uFrmCadRota.h"
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uDmMasterCadGerais.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace uFrmMenuNfeAdm_Nota01Hist_teste {

using namespace nfeadm;
using Lista = std::vector<std::string>;

class EventoNoDialogo : public DocumentosNaAutoridade {
protected:
    void Valida(const std::string& esquema, const std::string& xml)
    {
        EXPECT_EQ(EsquemaNFe_Validar(Temporaria(), esquema, xml), "");
        std::string motivo;
        EXPECT_TRUE(dfe::Assinatura_Verificar(xml, motivo)) << motivo;
    }
    bool Abrir(TNota01_Tipo tipo, const std::string& pedido, const std::string& numero,
               std::function<void(TFrmMenuNfeAdm_Nota01Hist&)> usuario)
    {
        ModalTeste::Registrar<TFrmMenuNfeAdm_Nota01Hist>(std::move(usuario));
        const bool r = Nota01Hist_Abrir(nullptr, tipo, pedido, numero);
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
        EXPECT_EQ(FrmMenuNfeAdm_Nota01Hist, nullptr);
        return r;
    }
    ModalTeste::Escopo modal;
};

TEST_F(EventoNoDialogo, SemNotaOuComNotaNaoAbre)
{
    EXPECT_FALSE(Nota01Hist_Abrir(nullptr, ntCartaCorrecao, "P1", " "));
    EXPECT_FALSE(Nota01Hist_Abrir(nullptr, ntInutilizarNumero, "P1", ""));
    EXPECT_EQ(gravador.Textos(), (Lista{cMsgCartaSemNota, cMsgInutilizarComNota}));
    EXPECT_TRUE(ModalTeste::Mostrados().empty());
}

TEST_F(EventoNoDialogo, CartaDeCorrecaoEnviadaAssinadaEFechaComOK)
{
    Documento("P1", 815);
    Autorizar("P1");
    autoridade.ResponderEvento(135);
    const std::string correcao = "ONDE SE LÊ RUA A, LEIA-SE RUA B @ 10";
    EXPECT_TRUE(Abrir(ntCartaCorrecao, "P1", "000815", [&](TFrmMenuNfeAdm_Nota01Hist& f) {
        EXPECT_EQ(f.Caption(), "Carta de Correção");
        EXPECT_TRUE(f.Panel1->Visible() && f.Panel2->Visible());
        EXPECT_FALSE(f.Panel3->Visible() || f.pnlMDFeDadosTransp->Visible());
        EXPECT_TRUE(f.btnOK_CartaDeCorrecao->Visible());
        EXPECT_FALSE(f.btnOK_InutilizarNota->Visible() || f.btnOK_MDFeDadosTransp->Visible() ||
                     f.btnOK_MDFeCancelar->Visible());
        EXPECT_EQ(f.Height(), f.Panel1->Height() + f.Panel2->Height() + 30);
        // Fourteen characters once trimmed: refused, the memo keeps the trimmed text and the focus.
        f.edtJustificativa->Text("   12345678901234   ");
        ModalTeste::Clicar(*f.btnOK_CartaDeCorrecao);
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(f.edtJustificativa->Text(), "12345678901234");
        EXPECT_TRUE(f.edtJustificativa->Focused());
        EXPECT_TRUE(f.btnOK_CartaDeCorrecao->Enabled());
        f.edtJustificativa->Text(correcao);
        ModalTeste::Clicar(*f.btnOK_CartaDeCorrecao);
    }));
    EXPECT_EQ(gravador.Textos(), (Lista{cMsgJustificativaCurta, "Carta de Correção foi enviada com sucesso!"}));
    const auto env = Mensagens(AutoridadeFiscalFalsa::cEvento);
    ASSERT_EQ(env.size(), 1u);
    Valida("envCCe_v1.00.xsd", env[0]);
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env[0], "chNFe"), mestre->Ler("select NFE_CHAVE from PEDI01 where PEDIDO = 'P1'"));
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env[0], "xCorrecao"), correcao);
    EXPECT_EQ(mestre->Ler("select TIPO || '|' || PEDIDO || '|' || NUMERO || '|' || NSEQ || '|' || JUSTIFICATIVA "
                          "from NOTA01_HIST"),
              "CC|P1|000815|1|" + correcao);
}

// A voided range leaves the dialog open for the next one and takes its numbers out of the screen's list.
TEST_F(EventoNoDialogo, InutilizacaoFicaAbertaETiraOsNumerosDaLista)
{
    // Numbers taken and never signed: NFC-e 20 and NF-e 21.
    for (const char* sql : {"insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP) values ('P4', '1', '01', '65')",
                            "insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA) values ('P4', '000020', '65', "
                            "'2026-03-14')",
                            "insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP) values ('P5', '1', '01', '55')",
                            "insert into NOTA01 (PEDIDO, NUMERO, MODELO, DATA) values ('P5', '000021', '55', "
                            "'2026-03-14')"})
        mestre->Escrever(sql);
    std::unique_ptr<TFrmMenuNfeAdm> tela(NovoForm<TFrmMenuNfeAdm>(nullptr));
    FrmMenuNfeAdm = tela.get();
    TMenuNfeAdmPesquisa p;
    p.SF = true;
    std::optional<TMenuNfeAdmRecusa> recusa;
    ASSERT_TRUE(tela->Lista().Carregar(p, {}, recusa));
    ASSERT_EQ(tela->CdsNota01.RecordCount(), 2);
    autoridade.ResponderInutilizacao(102);
    EXPECT_FALSE(Abrir(ntInutilizarNumero, "", "", [&](TFrmMenuNfeAdm_Nota01Hist& f) {
        EXPECT_EQ(f.Caption(), "Inutilizar número(s)");
        EXPECT_TRUE(f.Panel3->Visible() && f.Panel1->Visible() && f.btnOK_InutilizarNota->Visible());
        EXPECT_EQ(f.edtJustificativa->Text(), cInutilizarJustificativaPadrao);
        EXPECT_EQ(f.Data1->Date(), EncodeDate(2026, 3, 14));
        EXPECT_FALSE(f.Data1->Enabled());
        EXPECT_EQ(f.edtSerie->Text(), "001");
        ModalTeste::Clicar(*f.btnOK_InutilizarNota);
        EXPECT_EQ(gravador.Textos().back(), cMsgModeloVazio);
        // The series is the user's only for NF-e; NFC-e always voids series 001.
        f.rbModNFe->Checked(true);
        EXPECT_TRUE(f.edtSerie->Enabled());
        f.edtSerie->Text("7");
        f.rbModNFCe->Checked(true);
        EXPECT_EQ(f.edtSerie->Text(), "001");
        EXPECT_FALSE(f.edtSerie->Enabled());
        f.edtNumeroIni->Text("20");
        f.edtNumeroFin->Text("21");
        ModalTeste::Clicar(*f.btnOK_InutilizarNota);
        EXPECT_EQ(gravador.Textos().back(), "Numero(s) inutilizado(s) com sucesso!");
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_EQ(f.edtNumeroIni->Text() + "|" + f.edtNumeroFin->Text(), "|");
        EXPECT_TRUE(f.edtNumeroIni->Focused());
        EXPECT_TRUE(f.btnOK_InutilizarNota->Enabled());
        ModalTeste::Clicar(*f.btnCancelar);
    }));
    FrmMenuNfeAdm = nullptr;
    const auto env = Mensagens(AutoridadeFiscalFalsa::cInutilizacao);
    ASSERT_EQ(env.size(), 1u);
    Valida("inutNFe_v4.00.xsd", env[0]);
    EXPECT_EQ(AutoridadeFiscalFalsa::Campo(env[0], "mod") + "|" + AutoridadeFiscalFalsa::Campo(env[0], "serie") + "|" +
                  AutoridadeFiscalFalsa::Campo(env[0], "nNFIni") + "|" + AutoridadeFiscalFalsa::Campo(env[0], "nNFFin") +
                  "|" + AutoridadeFiscalFalsa::Campo(env[0], "ano") + "|" + AutoridadeFiscalFalsa::Campo(env[0], "xJust"),
              "65|1|20|21|26|NOTA NAO ENVIADA PARA SEFAZ");
    // Only the NFC-e's number left the list and the records; the NF-e of number 21 is another range.
    EXPECT_EQ(tela->CdsNota01.RecordCount(), 1);
    EXPECT_EQ(tela->CdsNota01.FieldByName("Pedido").AsString(), "P5");
    EXPECT_EQ(mestre->Ler("select list(PEDIDO) from NOTA01"), "P5");
    EXPECT_EQ(mestre->Ler("select TIPO || '|' || MODELO || '|' || SERIE || '|' || NUMEROINI || '|' || NUMEROFIM "
                          "from NOTA01_HIST"),
              "IN|65|001|20|21");

    // The discard icon of the NF-e row: the dialog comes prepared for that one number.
    ASSERT_TRUE(tela->CdsNota01.Locate("Pedido", TValor("P5")));
    ModalTeste::Registrar<TFrmMenuNfeAdm_Nota01Hist>([](TFrmMenuNfeAdm_Nota01Hist& f) {
        EXPECT_EQ(f.vTipo, ntInutilizarNumero);
        EXPECT_TRUE(f.rbModNFe->Checked());
        EXPECT_EQ(f.edtSerie->Text(), "001");
        EXPECT_EQ(f.edtNumeroIni->Text() + "|" + f.edtNumeroFin->Text(), "000021|000021");
        ModalTeste::Clicar(*f.btnCancelar);
    });
    tela->Nota01_Descartar();
    EXPECT_TRUE(ModalTeste::NaoUsados().empty());
    EXPECT_EQ(FrmMenuNfeAdm_Nota01Hist, nullptr);
}

// The manifest's transport data on a real database: a vehicle, a plate still on an open manifest, a driver.
class TransporteNoDialogo : public EventoNoDialogo {
protected:
    void SetUp() override
    {
        EventoNoDialogo::SetUp();
        gerais.reset(NovoForm<shell::TDmMasterCadGerais>(nullptr));
        antes = shell::DmMasterCadGerais;
        shell::DmMasterCadGerais = gerais.get();
        for (const char* sql : {
                 "insert into CAD_UF values ('35', 'SAO PAULO', 'SP')",
                 "insert into CAD_VEICULO (PLACA, COD_UF, RENAVAM, TARA, TVEICULO, TCARROCERIA) values "
                 "('ABC1D23', '35', '12345678901', 3500, '3', 2)",
                 "insert into CAD_VEICULO (PLACA, COD_UF, RENAVAM, TARA, TVEICULO, TCARROCERIA) values "
                 "('XYZ9A88', '35', '10987654321', 2000, '1', 1)",
                 // XYZ9A88 carries the goods of a manifest sent and not yet closed.
                 "insert into NOTA01_HIST (ID, TIPO, LOJA, DATA, NUMERO, NSEQ) values "
                 "(90, 'MDFe', '01', '2026-03-13', '000042', 2)",
                 "insert into NOTA01_HIST_LN (IDHIST, PEDIDO, NUMERO) values (90, 'M1', '000001')",
                 "insert into PEDI01TRANSP (PEDIDO, PLACA) values ('M1', 'XYZ9A88')",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, SITUACAO) values ('0007', 'JOSÉ DA SILVA', "
                 "'12345678909', 'A')"})
            mestre->Escrever(sql);
        vMDFe_Rodo = {};
        vMDFe_Percurso = {"SP"};
    }
    void TearDown() override
    {
        shell::DmMasterCadGerais = antes;
        gerais.reset();
        EventoNoDialogo::TearDown();
    }
    std::unique_ptr<shell::TDmMasterCadGerais> gerais;
    shell::TDmMasterCadGerais* antes = nullptr;
};

TEST_F(TransporteNoDialogo, PlacaPendenteRecusadaVeiculoMotoristaERotaNoEstadoDoManifesto)
{
    ModalTeste::Registrar<TFrmCadRota>([](TFrmCadRota& r) { ModalTeste::Clicar(*r.btnCancelar); });
    EXPECT_TRUE(Abrir(ntMDFe_DadosTransp, "", "", [&](TFrmMenuNfeAdm_Nota01Hist& f) {
        EXPECT_EQ(f.Caption(), "MDFe - Dados veículo/transporte");
        EXPECT_TRUE(f.pnlMDFeDadosTransp->Visible() && f.btnOK_MDFeDadosTransp->Visible());
        EXPECT_FALSE(f.Panel1->Visible() || f.Panel3->Visible());
        // The plate on the open manifest: told, emptied, the focus kept there.
        f.edtMDFePlaca->Text("XYZ-9A88");
        EXPECT_FALSE(f.edtMDFePlaca_Pesquisar());
        EXPECT_EQ(gravador.Textos().back(), "A placa 'XYZ 9A88' ainda está pendente,\r\nfavor conferir o MDFe "
                                            "'000042'\r\ndo dia '13/03/26'!");
        EXPECT_EQ(f.edtMDFePlaca->Text(), "");
        EXPECT_TRUE(f.edtMDFePlaca->Focused());
        // A free one: the vehicle's data, the plate shown formatted.
        f.edtMDFePlaca->Text("ABC1D23");
        EXPECT_TRUE(f.edtMDFePlaca_Pesquisar());
        EXPECT_EQ(f.edtMDFePlaca->Text() + "|" + f.edtMDFePlacaUF->Text() + "|" + f.edtMDFeRenavam->Text() + "|" +
                      f.edtMDFeTpRodDescricao->Text() + "|" + f.edtMDFeTpCarDescricao->Text(),
                  "ABC 1D23|SP|12345678901|Cavalo mecanico|Fechada");
        EXPECT_EQ(f.edtMDFeTara->Value(), Currency::DeDouble(3500));
        // The driver typed as "7" is seller 0007.
        f.edtMDFeCodMotorista->Text("7");
        EXPECT_TRUE(f.edtMDFeCodMotorista_Pesquisar());
        EXPECT_EQ(f.edtMDFeCodMotorista->Text() + "|" + f.edtMDFeMotoristaNome->Text() + "|" +
                      f.edtMDFeMotoristaCpf->Text(),
                  "0007|JOSÉ DA SILVA|123.456.789-09");
        // No route: told, the register opened, nothing taken yet.
        ModalTeste::Clicar(*f.btnOK_MDFeDadosTransp);
        EXPECT_EQ(gravador.Textos().back(), cMsgRotaVazia);
        EXPECT_EQ(ModalTeste::Mostrados().back(), "nfeadm::TFrmCadRota");
        EXPECT_EQ(f.ModalResult(), mrNone);
        EXPECT_TRUE(f.edtMDFeCodMotorista->Focused());
        EXPECT_TRUE(vMDFe_Rodo.veicTracao.placa.empty());
        // As the register leaves it, then OK again.
        f.edtMDFePercursoId->Text("2");
        f.vMDFePercursoUF = {"MG", "RJ"};
        ModalTeste::Clicar(*f.btnOK_MDFeDadosTransp);
    }));
    const auto& v = vMDFe_Rodo.veicTracao;
    EXPECT_EQ(v.placa + "|" + v.UF + "|" + v.RENAVAM + "|" + std::to_string(v.tara), "ABC1D23|SP|12345678901|3500");
    EXPECT_EQ(v.tpRod * 10 + v.tpCar, 32);
    ASSERT_EQ(v.condutor.size(), 1u);
    EXPECT_EQ(v.condutor[0].xNome + "|" + v.condutor[0].CPF, "JOSÉ DA SILVA|12345678909");
    EXPECT_EQ(vMDFe_Motorista, "0007");
    EXPECT_EQ(vMDFe_Percurso, (Lista{"SP", "MG", "RJ"}));
}

TEST_F(EventoNoDialogo, JustificativaDoCancelamentoDoManifesto)
{
    EXPECT_FALSE(Abrir(ntMDFe_Cancelar, "", "", [](TFrmMenuNfeAdm_Nota01Hist& f) {
        EXPECT_EQ(f.Caption(), "MDFe - Justificativa do cancelamento");
        ModalTeste::Clicar(*f.btnOK_MDFeCancelar);
        ModalTeste::Clicar(*f.btnCancelar);
    }));
    EXPECT_EQ(gravador.Textos(), Lista{cMsgJustificativaVazia});
    EXPECT_TRUE(vMDFe_Justificativa.empty());
    EXPECT_TRUE(Abrir(ntMDFe_Cancelar, "", "", [](TFrmMenuNfeAdm_Nota01Hist& f) {
        f.edtJustificativa->Text(" CARGA DESISTIDA\r\nPELO CLIENTE ");
        ModalTeste::Clicar(*f.btnOK_MDFeCancelar);
    }));
    EXPECT_EQ(vMDFe_Justificativa, "CARGA DESISTIDA\r\nPELO CLIENTE\r\n");
}

} // namespace uFrmMenuNfeAdm_Nota01Hist_teste
