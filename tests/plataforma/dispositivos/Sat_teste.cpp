#include "plataforma/dispositivos/Sat.h"
#include "plataforma/dfe/NFe.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

namespace Sat_teste {

const char* const kCodigo = "segredo-teste-codigo-sat";
const char* const kAssinatura = "segredo-teste-assinatura-ac";

std::string LerArquivo(const std::string& caminho)
{
    std::ifstream f(caminho, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// A unit of model 1 over the emulator library, with the test's root as the emulator's and the log's home.
class UnidadeSat : public AmbienteWindows {
protected:
    void SetUp() override
    {
        Definir("codigoAtivacao", kCodigo);
        sat = Nova();
    }
    std::unique_ptr<TACBrSAT> Nova(TACBrSATModelo modelo = satDinamico_cdecl)
    {
        auto s = std::make_unique<TACBrSAT>();
        s->Modelo = modelo;
        s->NomeDLL = MERVAN_EMULADOR_SAT;
        s->ArqLOG = "C:\\Mervan\\Log\\MervanSAT.log";
        s->OnGetcodigoDeAtivacao = [](std::string& v) { v = kCodigo; };
        s->OnGetsignAC = [](std::string& v) { v = kAssinatura; };
        s->Config.ide_CNPJ = "00000000000000";
        s->Config.ide_numeroCaixa = 3;
        s->Config.emit_CNPJ = "11111111111111";
        s->Config.emit_IE = "111111111111";
        s->ConfigArquivos.SalvarCFe = s->ConfigArquivos.SalvarCFeCanc = true;
        s->ConfigArquivos.SepararPorCNPJ = s->ConfigArquivos.SepararPorMes = true;
        s->Inicializar();
        return s;
    }
    // The emulator's setter, found in the library the unit loaded.
    static void Definir(const char* nome, const char* valor)
    {
        void* h = dlopen(MERVAN_EMULADOR_SAT, RTLD_NOW);
        ASSERT_NE(h, nullptr);
        auto f = reinterpret_cast<void (*)(const char*, const char*)>(dlsym(h, "EmuladorSat_Definir"));
        ASSERT_NE(f, nullptr);
        f(nome, valor);
        dlclose(h);
    }
    // Two items (one with a discount) paid in cash and by card.
    void Venda(TACBrSAT& s, const char* cfop = "5102")
    {
        s.InicializaCFe();
        for (int i = 1; i <= 2; ++i) {
            dfe::TCFeDet d;
            d.nItem = i;
            d.prod.cProd = "000" + std::to_string(i) + "1";
            d.prod.xProd = i == 1 ? "CAFÉ TORRADO 500G" : "AÇÚCAR";
            d.prod.CFOP = cfop;
            d.prod.uCom = "UN";
            d.prod.qCom = i == 1 ? 2 : 1.5;
            d.prod.vUnCom = Currency::Ler("10,00");
            d.prod.indRegra = "T";
            if (i == 2)
                d.prod.vDesc = Currency::Ler("1,00");
            d.imposto.ICMS_CSOSN = "102";
            d.imposto.vItem12741 = Currency::Ler("2,40");
            s.CFe.Det.push_back(d);
        }
        s.CFe.Pagto.MP.push_back({dfe::mpDinheiro, Currency::Ler("20,00"), ""});
        s.CFe.Pagto.MP.push_back({dfe::mpCartaodeDebito, Currency::Ler("20,00"), "004"});
        s.CFe.Dest.CNPJCPF = "12345678909";
        s.CFe.infCpl = "PV123\r\nVendedor: ANA";
    }
    std::unique_ptr<TACBrSAT> sat;
};

TEST_F(UnidadeSat, VendaAceitaVoltaCompletaGuardadaEOsNumerosSeguemAposReiniciar)
{
    Venda(*sat);
    sat->EnviarDadosVenda();
    const TACBrSATResposta& r = sat->Resposta;
    ASSERT_EQ(r.codigoDeRetorno, 6000) << r.RetornoStr;
    EXPECT_EQ(r.mensagemRetorno, "Emitido com sucesso + conteúdo notas.");
    const dfe::TCFe& c = sat->CFe;
    const std::string chave = dfe::CFe_Chave(c);
    ASSERT_EQ(chave.size(), 44u);
    EXPECT_EQ(chave.back() - '0', dfe::Chave_Digito(chave.substr(0, 43)));
    EXPECT_EQ(r.RetornoLst.at(8), "CFe" + chave);
    // The unit's totals: 2 x 10 + 1.5 x 10 - 1 (truncation rule), the change of 40 paid.
    EXPECT_EQ(c.Total.vCFe, Currency::Ler("34,00"));
    EXPECT_EQ(c.Det.at(1).prod.vItem, Currency::Ler("14,00"));
    EXPECT_EQ(c.Pagto.vTroco, Currency::Ler("6,00"));
    EXPECT_EQ(c.Pagto.MP.at(1).cAdmC, "004");
    EXPECT_EQ(c.Det.at(0).prod.xProd, "CAFÉ TORRADO 500G");
    EXPECT_FALSE(c.SignatureValue.empty());
    EXPECT_FALSE(c.ide.assinaturaQRCODE.empty());
    EXPECT_EQ(c.ide.mod, 59);
    const int primeiro = c.ide.nCFe;
    EXPECT_GT(primeiro, 0);
    // Kept per CNPJ and month.
    EXPECT_NE(sat->ArquivoGravado().find("\\11111111111111\\"), std::string::npos);
    EXPECT_EQ(LerArquivo(CaminhoReal(sat->ArquivoGravado())), sat->AsXMLString());
    // The session echoed and remembered by the unit.
    const int sessao = r.numeroSessao;
    sat->ConsultarNumeroSessao(sessao);
    EXPECT_EQ(sat->Resposta.codigoDeRetorno, 11000) << sat->Resposta.RetornoStr;

    sat.reset();
    sat = Nova();
    Venda(*sat);
    sat->EnviarDadosVenda();
    ASSERT_EQ(sat->Resposta.codigoDeRetorno, 6000);
    EXPECT_EQ(sat->CFe.ide.nCFe, primeiro + 1);
}

TEST_F(UnidadeSat, RecusasDaUnidadeLidasDaResposta)
{
    const struct {
        const char* caso;
        const char* nome;
        const char* valor;
        const char* cfop;
        int retorno;
        const char* mensagem;
    } casos[] = {
        {"código de ativação errado", "codigoAtivacao", "outro", "5102", 6001, "Código de ativação inválido."},
        {"CFOP fora do leiaute", nullptr, nullptr, "51", 6010, "Rejeição: item 1: CFOP inválido"},
        {"bloqueada pelo contribuinte", "estado", "2", "5102", 6006, "SAT bloqueado pelo contribuinte"},
        {"recusa programada", "recusa", "06099|0000|Erro desconhecido|1|Falha da SEFAZ|", "5102", 6099,
         "Erro desconhecido"},
    };
    for (const auto& c : casos) {
        Definir("codigoAtivacao", kCodigo);
        Definir("estado", "");
        if (c.nome)
            Definir(c.nome, c.valor);
        Venda(*sat, c.cfop);
        sat->EnviarDadosVenda();
        EXPECT_EQ(sat->Resposta.codigoDeRetorno, c.retorno) << c.caso;
        EXPECT_EQ(sat->Resposta.mensagemRetorno, c.mensagem) << c.caso;
        EXPECT_TRUE(dfe::CFe_Chave(sat->CFe).empty()) << c.caso;
    }
    // The scripted refusal carried the tax authority's code and message.
    EXPECT_EQ(sat->Resposta.codigoSEFAZ, 1);
    EXPECT_EQ(sat->Resposta.mensagemSEFAZ, "Falha da SEFAZ");
}

TEST_F(UnidadeSat, CancelamentoDaUltimaVendaUmaVezSo)
{
    Venda(*sat);
    sat->EnviarDadosVenda();
    ASSERT_EQ(sat->Resposta.codigoDeRetorno, 6000);
    const std::string id = sat->CFe.Id;
    sat->CancelarUltimaVenda();
    ASSERT_EQ(sat->Resposta.codigoDeRetorno, 7000) << sat->Resposta.RetornoStr;
    EXPECT_EQ(sat->CFeCanc.chCanc, id);
    EXPECT_NE(sat->CFeCanc.Id, id);
    EXPECT_EQ(sat->CFeCanc.vCFe, Currency::Ler("34,00"));
    EXPECT_NE(sat->CFeCancAsXMLString().find("<CFeCanc>"), std::string::npos);
    sat->CancelarUltimaVenda();
    EXPECT_EQ(sat->Resposta.codigoDeRetorno, 7007);
}

TEST_F(UnidadeSat, StatusOperacionalLido)
{
    Definir("estado", "2");
    Definir("lan", "NAO_CONECTADO");
    Definir("bateria", "MEDIO");
    sat->ConsultarStatusOperacional();
    ASSERT_EQ(sat->Resposta.codigoDeRetorno, 10000) << sat->Resposta.RetornoStr;
    const TACBrSATStatus& s = sat->Status;
    EXPECT_EQ(s.NSERIE, "900004019");
    EXPECT_EQ(s.STATUS_LAN, slNAO_CONECTADO);
    EXPECT_EQ(s.NIVEL_BATERIA, nbMedio);
    EXPECT_EQ(s.ESTADO_OPERACAO, eoBLOQUEIO_CONTRIBUINTE);
    EXPECT_EQ(s.CERT_VENCIMENTO, EncodeDate(2030, 1, 1));
    EXPECT_GT(s.DH_ATUAL, 0);
}

TEST_F(UnidadeSat, ModelosQueNaoExistemAquiSaoRecusados)
{
    const struct {
        TACBrSATModelo modelo;
        const char* dll;
        const char* inicio;
    } casos[] = {
        {satNenhum, MERVAN_EMULADOR_SAT, "Nenhum modelo de SAT configurado"},
        {satDinamico_stdcall, MERVAN_EMULADOR_SAT, "O modelo 2 do SAT"},
        {mfe_Integrador_XML, MERVAN_EMULADOR_SAT, "O modelo 3 do SAT"},
        {satDinamico_cdecl, "/nao/existe/libsat.so", "Não foi possível carregar a biblioteca do SAT"},
    };
    for (const auto& c : casos) {
        TACBrSAT s;
        s.Modelo = c.modelo;
        s.NomeDLL = c.dll;
        s.OnGetcodigoDeAtivacao = [](std::string& v) { v = kCodigo; };
        s.Inicializar();
        try {
            s.ConsultarStatusOperacional();
            ADD_FAILURE() << c.inicio;
        } catch (const EACBrSATErro& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.inicio, 0), 0u) << e.what();
        }
    }
}

TEST_F(UnidadeSat, LogSemOsSegredosRedeELogsDaUnidade)
{
    Venda(*sat);
    sat->EnviarDadosVenda();
    sat->ConsultarStatusOperacional();
    sat->Rede.tipoLan = lanPPPoE;
    sat->Rede.usuario = "loja";
    sat->Rede.senha = "segredo-teste-rede";
    sat->ConfigurarInterfaceDeRede();
    EXPECT_EQ(sat->Resposta.codigoDeRetorno, 12000) << sat->Resposta.RetornoStr;
    sat->ExtrairLogs("C:\\Mervan\\Log\\2026-03\\MervanSAT_260314_0905.log");
    EXPECT_EQ(sat->Resposta.codigoDeRetorno, 15000);
    const std::string extraido = LerArquivo(CaminhoReal("C:\\Mervan\\Log\\2026-03\\MervanSAT_260314_0905.log"));
    EXPECT_NE(extraido.find("EnviarDadosVenda"), std::string::npos);
    const std::string log = LerArquivo(CaminhoReal("C:\\Mervan\\Log\\MervanSAT.log"));
    EXPECT_NE(log.find("EnviarDadosVenda("), std::string::npos);
    EXPECT_NE(log.find("<signAC>********</signAC>"), std::string::npos);
    for (const std::string& texto : {log, extraido})
        EXPECT_EQ(texto.find("segredo-teste"), std::string::npos) << texto.substr(0, 400);
}

TEST_F(UnidadeSat, ExtratosNaImpressoraTermicaEEmPdf)
{
    Venda(*sat);
    sat->EnviarDadosVenda();
    ASSERT_EQ(sat->Resposta.codigoDeRetorno, 6000);
    TImpressoraReciboEmuladorEscopo impressora;
    TACBrPosPrinter pos;
    pos.Config.Modelo = ppEscPosEpson;
    TACBrSATExtratoESCPOS escpos;
    escpos.PosPrinter = &pos;
    escpos.Sistema = "Linha do sistema";
    sat->Extrato = &escpos;
    sat->ImprimirExtrato();
    pos.Desativar();
    ASSERT_EQ(impressora->Trabalhos().size(), 1u);
    const std::string bytes = impressora->Bytes();
    const std::string chave = dfe::CFe_Chave(sat->CFe);
    EXPECT_NE(bytes.find("\x1d(k"), std::string::npos);  // the QR code's command
    EXPECT_NE(bytes.find(chave.substr(0, 4) + " " + chave.substr(4, 4)), std::string::npos);
    EXPECT_NE(bytes.find("Linha do sistema"), std::string::npos);

    TACBrSATExtratoFortes fortes;
    fortes.Filtro = fiPDF;
    fortes.PathPDF = "C:\\Mervan\\SAT\\Pdf";
    sat->Extrato = &fortes;
    sat->ImprimirExtrato();
    ASSERT_FALSE(fortes.ArquivoPDF().empty());
    const LeitorPdf pdf(CaminhoReal(fortes.ArquivoPDF()));
    ASSERT_TRUE(pdf.Valido());
    EXPECT_EQ(pdf.Paginas(), 1);
    // What the page holds, read from the page drawn.
    const std::string pagina = dfe::CFe_ExtratoDocumento(sat->CFe, nullptr, {}).Texto();
    for (const std::string& t : {std::string("CUPOM FISCAL ELETRÔNICO - SAT"), std::string("TOTAL R$"),
                                 std::string("34,00"), chave.substr(0, 4) + " " + chave.substr(4, 4)})
        EXPECT_NE(pagina.find(t), std::string::npos) << t << "\n" << pagina;
}

TEST(CFe, XmlDaAplicacaoLidoDeVolta)
{
    dfe::TCFe c;
    c.versaoDadosEnt = 0.08;
    c.ide.CNPJ = "00000000000000";
    c.ide.signAC = "abc";
    c.ide.numeroCaixa = 7;
    c.Emit.CNPJ = "11111111111111";
    c.Emit.IE = "111111111111";
    c.Dest.CNPJCPF = "11222333000181";
    dfe::TCFeDet d;
    d.nItem = 1;
    d.prod = {"1", "7891234567895", "PÃO & LEITE <1>", "19059090", "5405", "KG", 0.755, Currency::Ler("12,99")};
    d.imposto.ICMS_CST = "00";
    d.imposto.ICMS_pICMS = 18;
    c.Det.push_back(d);
    c.Pagto.MP.push_back({dfe::mpOutros, Currency::Ler("9,81"), ""});
    const std::string xml = dfe::CFe_GerarXml(c, true);
    EXPECT_EQ(xml.find("<ide><CNPJ>00000000000000</CNPJ><signAC>abc</signAC><numeroCaixa>007</numeroCaixa></ide>"),
              xml.find("<ide>"));
    EXPECT_NE(xml.find("versaoDadosEnt=\"0.08\""), std::string::npos);
    EXPECT_NE(xml.find("<dest><CNPJ>11222333000181</CNPJ></dest>"), std::string::npos);
    EXPECT_NE(xml.find("<ICMS00><Orig>0</Orig><CST>00</CST><pICMS>18.00</pICMS></ICMS00>"), std::string::npos);
    EXPECT_EQ(xml.find("vCFe"), std::string::npos);  // the unit's own tags are not sent
    dfe::TCFe lido;
    dfe::CFe_LerXml(xml, lido);
    EXPECT_EQ(lido.Det.at(0).prod.xProd, "PÃO & LEITE <1>");
    EXPECT_DOUBLE_EQ(lido.Det.at(0).prod.qCom, 0.755);
    EXPECT_EQ(lido.Det.at(0).prod.vUnCom, Currency::Ler("12,99"));
    EXPECT_EQ(lido.Pagto.MP.at(0).cMP, dfe::mpOutros);
    EXPECT_EQ(lido.ide.numeroCaixa, 7);
    EXPECT_EQ(dfe::CFe_GerarXml(lido, true), xml);
    EXPECT_THROW(dfe::CFe_LerXml("<NFe/>", lido), dfe::ECFe);
}

} // namespace Sat_teste

namespace Sat_teste {

TEST_F(UnidadeSat, TextosNaPaginaDeCodigoDoWindowsQuandoAUnidadeNaoTomaUtf8)
{
    sat->Config.EhUTF8 = false;
    Venda(*sat);
    sat->CFe.Det[1].prod.vUnCom = Currency::Ler("10,005");
    const std::string enviado = sat->GerarXML(true);
    EXPECT_NE(enviado.find("<vUnCom>10.005</vUnCom>"), std::string::npos);
    sat->EnviarDadosVenda(enviado);
    ASSERT_EQ(sat->Resposta.codigoDeRetorno, 6000) << sat->Resposta.RetornoStr;
    // The unit got the 8-bit text and answered it; the document comes back in UTF-8.
    EXPECT_EQ(sat->CFe.Det.at(0).prod.xProd, "CAFÉ TORRADO 500G");
    EXPECT_EQ(sat->CFe.Det.at(1).prod.vProd, Currency::Ler("15,00"));  // 1.5 x 10.005 truncated
    EXPECT_NE(LerArquivo(CaminhoReal(sat->ArquivoGravado())).find("CAFÉ"), std::string::npos);
}

} // namespace Sat_teste
