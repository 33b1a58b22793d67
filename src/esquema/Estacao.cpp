#include "esquema/Estacao.h"
#include "esquema/Pastas.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include <filesystem>
#include <system_error>
#include <variant>

std::string Estacao_CertificadoAutoridade(const EstacaoDemo& demo)
{
    return demo.certificadoAutoridade.empty() ? RaizMervan() + "/Autoridade/autoridade.pem"
                                              : demo.certificadoAutoridade;
}

namespace {

// The MDF-e schemas in the folder the program checks manifests against (<root>/Schemas/MDFe), copied from the
// source tree's where a file is missing; an empty folder would refuse every manifest before it is sent.
void EsquemasMDFeCopiar()
{
    namespace fs = std::filesystem;
    const fs::path origem = esquema::Pastas_RaizDoFonte() / "tests" / "fakes" / "esquemas" / "mdfe-3.00";
    const fs::path destino = fs::path(RaizMervan()) / "Schemas" / "MDFe";
    std::error_code ec;
    fs::create_directories(destino, ec);
    for (const fs::directory_entry& e : fs::directory_iterator(origem, ec))
        if (e.path().extension() == ".xsd" && !fs::exists(destino / e.path().filename()))
            fs::copy_file(e.path(), destino / e.path().filename(), ec);
}

} // namespace

std::vector<std::string> Estacao_GravarPadrao(const std::string& pasta, const std::string& loja,
                                              const EstacaoDemo& pedida)
{
    EstacaoDemo demo = pedida;
    if (demo.impressoraFiscal)
        demo.nfce = false;  // the loader refuses a station that has both
    using Valor = std::variant<std::string, int, bool>;
    std::vector<std::pair<std::string, Valor>> valores = {
        {"LOJA", loja},
        {"USER", std::string("SYSDBA")},
        {"LOCAL_SERVER", 1},
        {"CAMINHO", pasta},
        // No server: the connection opens CAMINHO through the embedded engine.
        {"BancoEmbutido", true},
        {"CONSISTIR_ESTOQUE", false},
        {"Caixa_Num", 1},
        {"NFCe", demo.nfce},
        // A thermal printer whose port is a file of the work root: the demo's receipts land there.
        {"NFePrint_Drive", 3},
        {"NFePrint_DevicePorta", std::string("C:\\Mervan\\Impressoras\\Recibos.prn")},
        {"NFePrint_DeviceBaud", 9600},
        {"NFePrint_PaginaDeCodigo", 0},
        {"NFeGeral_TpDanfe", 1},
        // Emission type and environment are list positions: 0 normal, 1 contingency; 0 production, 1 homologation.
        {"NFeGeral_FormaEmis", demo.nfce ? 0 : 1},
        {"NFeGeral_Salvar", false},
        {"NFeWebServ_TpAmb", demo.nfce ? 1 : 2},
        {"NFeWebServ_Visualizar", false},
        {"NFeWebServ_AjustarAut", false},
        {"NFeWebServ_Aguardar", 0},
        {"NFeWebServ_Tentativas", 5},
        {"NFeWebServ_Intervalo", 1000},
        {"POSSUI_IF", std::string(demo.impressoraFiscal ? "S" : "N")},
        {"COPIAS_TEF", 1},
        {"COPIAS_ORCAMENTO", 1},
        {"SAT", false},
        {"SAT_Modelo", 0},
        {"SAT_UTF8", false},
        {"SAT_PagCod", 0},
        // No page printer on the demo machine: reports and shelf labels print as PDF files of the work root.
        {"Impressora_PastaPdf", std::string("C:\\Mervan\\Impressoras\\Paginas")},
    };
    if (demo.nfce) {
        const std::string base = demo.autoridade.empty()
                                     ? "https://127.0.0.1:" + std::to_string(kPortaAutoridadeDemo)
                                     : demo.autoridade;
        for (const char* servico : {"NFeStatusServico4", "NFeAutorizacao4", "NFeRetAutorizacao4",
                                    "NFeConsultaProtocolo4", "NFeRecepcaoEvento4", "NFeInutilizacao4"})
            valores.emplace_back(std::string("NFeWebServ_") + servico, base + "/ws/" + servico + ".asmx");
        // The national environment's distribution of the store's documents and its recipient events.
        valores.emplace_back("NFeWebServ_AN_NFeDistribuicaoDFe", base + "/an/NFeDistribuicaoDFe.asmx");
        valores.emplace_back("NFeWebServ_AN_NFeRecepcaoEvento4", base + "/an/NFeRecepcaoEvento4.asmx");
        for (const char* servico : {"MDFeRecepcaoSinc", "MDFeRecepcaoEvento", "MDFeConsulta"})
            valores.emplace_back(std::string("NFeWebServ_") + servico, base + "/ws/" + servico + ".asmx");
        valores.emplace_back("NFeWebServ_65_QRCode", base + "/nfce/qrcode");
        valores.emplace_back("NFeWebServ_65_URLChave", base + "/nfce/consulta");
        valores.emplace_back("Web_CertificadosCA", Estacao_CertificadoAutoridade(demo));
        valores.emplace_back("NFeGeral_PathSchemas",
                             (esquema::Pastas_RaizDoFonte() / "tests" / "fakes" / "esquemas" / "nfe-4.00").string());
        // Each receipt also as a PDF beside the printer's file.
        valores.emplace_back("NFePrint_PastaPdf", std::string("C:\\Mervan\\Impressoras\\Recibos"));
        // The file-exchange TEF manager of C:\Tef_Dial: the demo's emulator answers it.
        valores.emplace_back("TIPO_TEF", 0);
        valores.emplace_back("ACBrTipoTEF", false);
        // The PIX service that charges the demo store's PIX: the demo's stand-in, which confirms every charge.
        valores.emplace_back("PixApi_Endereco", "https://127.0.0.1:" + std::to_string(kPortaPixDemo) + "/pix/");
        valores.emplace_back("PixApi_CertificadosCA", RaizMervan() + "/Pix/pix.pem");
    }
    if (demo.impressoraFiscal) {
        // Model 1 and the first port: the printer layer's emulator answers them (models 0 and 2 are refused).
        valores.emplace_back("IF", 1);
        valores.emplace_back("COM", 1);
    }
    TRegistry reg;
    if (!reg.OpenKey("\\Software\\Quintorra\\Mervan", true))
        throw Exception("the station configuration " + Registro_Arquivo() + " cannot be written");
    std::vector<std::string> gravados;
    for (const auto& [nome, valor] : valores) {
        if (reg.ValueExists(nome))
            continue;
        if (const auto* s = std::get_if<std::string>(&valor))
            reg.WriteString(nome, *s);
        else if (const auto* i = std::get_if<int>(&valor))
            reg.WriteInteger(nome, *i);
        else
            reg.WriteBool(nome, std::get<bool>(valor));
        gravados.push_back(nome);
    }
    reg.CloseKey();
    if (demo.nfce)
        EsquemasMDFeCopiar();
    return gravados;
}
