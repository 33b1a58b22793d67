// uPedi01ConfRegras.h - the goods conference without widgets: the counted lines in memory, the code typed or
// scanned made into product and size, a count spread over the lines of the product, the checks before "&OK" and
// the colours of a line. Nothing here reads or writes the database: the barcode look-up comes as a function.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/Graphics.h"
#include <functional>
#include <string>
#include <vector>

namespace estoque {

// The kind of conference, in this order; TpNda is "not set".
enum TFrmPedi01Conf_Tipo { Tp1, Tp2, Tp3, Tp3Confirma, Tp3ImportarPreTransf, Tp3ConfirmaPreTransf, Tp4, Tp5, Tp6, Tp9,
                           TpNda };

// Kinds whose counts are stored in Movi01_Conf (and loaded from it).
bool Pedi01Conf_TipoGravaContagem(TFrmPedi01Conf_Tipo pTipo);
// Kinds checked for differences before "&OK" (the others for incompleteness).
bool Pedi01Conf_TipoVerificaDiferencas(TFrmPedi01Conf_Tipo pTipo);

// The colours of the legend.
constexpr TColor cPedi01Conf_CorNaoAtendida = TColor(8421631);
constexpr TColor cPedi01Conf_CorAtendidaParcialmente = TColor(10485759);
constexpr TColor cPedi01Conf_CorAtendida = TColor(16514043);
constexpr TColor cPedi01Conf_CorAcima = TColor(9240460);
// "Atendida" on the shaded lines of every second order.
constexpr TColor cPedi01Conf_CorAtendidaSombreada = TColor(15987699);

// A line as loaded.
struct TPedi01ConfLinha {
    std::string Pedido, Tipo, CodProd, Numero;
    std::string IdLote;  // empty for a product without lots
    std::string Descr, Refe;
    double Custo = 0, Venda = 0;
    double Qtdade = 0, QtdadeConf = 0;
    int CodUsrConf = 0;  // 0: no stored user
    std::string NomeUsrConf;
    TDateTime DataConf = 0;  // 0: no stored date
};

// A product and size a barcode belongs to.
struct TPedi01ConfCodigo {
    std::string CodProd, Numero;
};
// The products of a barcode: its own (QTDA01) first, the related barcodes when it has none.
using TPedi01ConfBuscaCodBarra = std::function<std::vector<TPedi01ConfCodigo>(const std::string& pCodBarra)>;

// What the station's company changes in reading a code.
struct TPedi01ConfPerfil {
    bool EmpresaXW = false;   // the company name (PARAM01.EMPRESA) begins with "XW"
    bool EmpresaZK = false;   // ... with "ZK"
    bool PerfilZK = false;    // the company profile code is "ZK "
    bool GradeUnica = false;  // GRADE_UNICA
};

// A refusal of the conference, in the system's own words.
class EPedi01Conf : public Exception {
public:
    using Exception::Exception;
};

// A product field's text made into product and size (barcode cuts, the look-up, the 6-character and single size
// rules); of several barcode hits the first that pNaLista holds (code and size joined) is taken. Raises
// EPedi01Conf when the barcode is unknown or no hit is listed. The return items read their entry with it too.
TPedi01ConfCodigo Pedi01Conf_CodigoResolver(const std::string& pTexto, const TPedi01ConfPerfil& pPerfil,
                                            const TPedi01ConfBuscaCodBarra& pBuscar,
                                            const std::function<bool(const std::string& pCodigo)>& pNaLista);

// The decision of the checks before "&OK".
struct TPedi01ConfDecisao {
    enum Estado { Segue, Fica, Pergunta } estado = Segue;
    std::string mensagem;  // the box to show (Fica) or the question to ask (Pergunta: yes goes on)
    int largura = 500;
};

class TPedi01ConfRegras {
public:
    TPedi01ConfRegras();
    TPedi01ConfRegras(const TPedi01ConfRegras&) = delete;
    TPedi01ConfRegras& operator=(const TPedi01ConfRegras&) = delete;

    // The lines: Pedido, NroItem, IdLote, Tipo, CodProd, Numero, lkCodigo, lkProd01_Descr, lkProd01_Refe,
    // lkProd01_Custo, lkProd01_Venda, Qtdade, QtdadeConf, QtdadeConf_Old, lkUsuarioConf_CodUsr, lkUsuarioConf_Nome,
    // lkUsuarioConf_Data, BtnCodBarraRelAdd. Every post passes the line rule (a refusal raises EPedi01Conf).
    TVirtualTable cdsMovi01Conf;

    TFrmPedi01Conf_Tipo vTipoConf = TpNda;
    double vQtdade_Conf = 0;  // quantity the next code counts; 0 counts 1
    bool pF5Press = false;    // subtract mode
    std::string vUltimoProduto;
    std::vector<std::string> vPedSeqCor;

    // Totals "Qt.", "Qt. Conferido" and "Diferença".
    double TotalQtdade() const { return m_totQtdade; }
    double TotalQtdadeConf() const { return m_totQtdadeConf; }
    double TotalDiferenca() const { return m_totQtdade - m_totQtdadeConf; }

    // Empties the lines, the totals and the shading order.
    void Esvaziar();
    // Inserts a loaded line (through the line rule).
    void LinhaAcrescentar(const TPedi01ConfLinha& pLinha);

    // The characters the product field takes: Backspace, Enter, "*", ",", ".", digits and letters.
    static bool TeclaAceita(char pTecla);
    // "*": the field's text becomes the quantity of the next count (0 when it is no number).
    void QuantidadeDefinir(const std::string& pTexto);
    // F5: subtract mode on or off.
    void F5Alternar() { pF5Press = !pF5Press; }

    // The product field's text made into product and size (barcode cuts, the look-up, the 6-character and single
    // size rules). Raises EPedi01Conf when the barcode is unknown or not among the lines.
    TPedi01ConfCodigo CodigoResolver(const std::string& pTexto, const TPedi01ConfPerfil& pPerfil,
                                     const TPedi01ConfBuscaCodBarra& pBuscar);
    // Enter in the product field: resolves the text and counts it (CodigoResolver, then Contar). Empty text does
    // nothing.
    void Contar(const std::string& pTexto, const TPedi01ConfPerfil& pPerfil, const TPedi01ConfBuscaCodBarra& pBuscar);
    // Counts the next quantity (1 when none was given; negative in subtract mode) of the product and size. A
    // refusal raises EPedi01Conf (subtract mode off, the next quantity 1); the lines changed before a later line
    // refused keep their counts. On success the last product is set, the next quantity 0, subtract mode off.
    void Contar(const TPedi01ConfCodigo& pCodigo);
    // The count of pQtdade (signed) spread over the lines of the product and size, as Contar does after resolving.
    void Distribuir(const std::string& pCodProd, const std::string& pNumero, double pQtdade);

    // "&Limpar": every count 0 and no user or date; subtract mode off, the next quantity 0. The cursor stays.
    void Limpar();
    // The first line whose reference begins with the trimmed text; false leaves the cursor.
    bool LocalizarRefe(const std::string& pTexto);

    // Some line counted below its quantity.
    bool ConferenciaIncompleta();
    // Refills the result lists and counters and decides whether "&OK" goes on.
    TPedi01ConfDecisao VerificarDiferencas(bool pMensagem);
    // "&OK"'s check of the kind: the differences or the incompleteness.
    TPedi01ConfDecisao VerificarAntesDoOk();

    // Colour of the cells of a line of that order and quantities (the column "Qt. Conferido" lightened further).
    TColor CorDaLinha(double pQtdade, double pQtdadeConf, const std::string& pPedido, bool pColunaQtdadeConf) const;
    // A line of that code (lkCodigo) is of the last product counted: drawn in bold.
    bool LinhaEmNegrito(const std::string& pCodigo) const { return !pCodigo.empty() && pCodigo == vUltimoProduto; }

    // Results of the difference check.
    std::vector<std::string> vListConfCodProd, vListConfNumero, vListConfIdLote, vListConfProd01Descr;
    std::vector<double> vListConfQtdade, vListConfQtdadeConf;
    int vListConfQtConfimada = 0, vListConfQtMenor = 0, vListConfQtMaior = 0, vListConfQtNaoConfimada = 0;

private:
    void AntesDePostar();
    void Recusar(const std::string& pMensagem);
    double m_totQtdade = 0, m_totQtdadeConf = 0;
};

} // namespace estoque
