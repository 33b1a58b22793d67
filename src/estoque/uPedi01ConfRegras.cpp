// uPedi01ConfRegras.cpp
#include "estoque/uPedi01ConfRegras.h"
#include "core/bibliotecaCor.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <cmath>
#include <cctype>

namespace estoque {

namespace {

// Shared by the two refusals in Distribuir: the Tp2 check against the sum of counts and the check
// made line by line.
const char* const cAbaixoDoMinimo = "Não é possível registrar essa quantidade por está abaixo do mínimo!";

// Restores the order and the filter of the lines however the count ends.
struct TVisaoGuardada {
    // Members are initialised in declaration order and the ones below read the dataset through ds,
    // so ds has to stay first.
    TDataSet& ds;
    std::string indice = ds.IndexFieldNames();
    std::string filtro = ds.Filter();
    bool filtrado = ds.Filtered();
    std::function<bool(TDataSet&)> porCodigo = ds.OnFilterRecord;
    ~TVisaoGuardada()
    {
        // The filter goes off before its parts are put back. In Distribuir the list its filter
        // refers to is declared after this object and is already destroyed here, so that filter
        // must not run again.
        ds.Filtered(false);
        ds.OnFilterRecord = porCodigo;
        ds.Filter(filtro);
        ds.IndexFieldNames(indice);
        ds.Filtered(filtrado);
    }
};

} // namespace

// False for the three Tp3 variants and for TpNda. Tp3 itself stores its counts.
bool Pedi01Conf_TipoGravaContagem(TFrmPedi01Conf_Tipo pTipo)
{
    switch (pTipo) {
    case Tp1: case Tp2: case Tp3: case Tp4: case Tp5: case Tp6: case Tp9:
        return true;
    default:
        return false;
    }
}

// Picks the branch of VerificarAntesDoOk. TpNda is in neither this group nor the storing one, so
// it gets the incompleteness check.
bool Pedi01Conf_TipoVerificaDiferencas(TFrmPedi01Conf_Tipo pTipo)
{
    return pTipo == Tp3Confirma || pTipo == Tp3ImportarPreTransf || pTipo == Tp3ConfirmaPreTransf;
}

TPedi01ConfRegras::TPedi01ConfRegras()
{
    // lkCodigo holds CodProd and Numero joined, hence its width of 8 (5 + 3). AntesDePostar fills
    // it, and CodigoResolver searches by it.
    cdsMovi01Conf.CriarComCampos({{"Pedido", ftString, 10},
                                  {"NroItem", ftInteger},
                                  {"IdLote", ftInteger},
                                  {"Tipo", ftString, 1},
                                  {"CodProd", ftString, 5},
                                  {"Numero", ftString, 3},
                                  {"lkCodigo", ftString, 8},
                                  {"lkProd01_Descr", ftString, 80},
                                  {"lkProd01_Refe", ftString, 40},
                                  {"lkProd01_Custo", ftFloat},
                                  {"lkProd01_Venda", ftFloat},
                                  {"Qtdade", ftFloat},
                                  {"QtdadeConf", ftFloat},
                                  {"QtdadeConf_Old", ftFloat},
                                  {"lkUsuarioConf_CodUsr", ftInteger},
                                  {"lkUsuarioConf_Nome", ftString, 80},
                                  {"lkUsuarioConf_Data", ftDate},
                                  {"BtnCodBarraRelAdd", ftString, 10}});
    const struct { const char* campo; const char* titulo; } rotulos[] = {
        {"lkCodigo", "Código"},
        {"lkProd01_Descr", "Descrição"},
        {"lkProd01_Refe", "Referência"},
        {"lkProd01_Custo", "Cad. P.Custo"},
        {"lkProd01_Venda", "Cad. P.Venda"},
        {"Qtdade", "Qt."},
        {"QtdadeConf", "Qt. Conferido"},
        {"lkUsuarioConf_CodUsr", "Cod. Usr. Conf."},
        {"lkUsuarioConf_Nome", "Usuario Conf."},
        {"lkUsuarioConf_Data", "Data Conf."},
        {"BtnCodBarraRelAdd", " "},
    };
    for (const auto& r : rotulos)
        cdsMovi01Conf.FieldByName(r.campo).DisplayLabel(r.titulo);
    cdsMovi01Conf.FieldByName("lkProd01_Custo").DisplayFormat(",0.00");
    cdsMovi01Conf.FieldByName("lkProd01_Venda").DisplayFormat(",0.00");
    // The handler keeps a pointer to this object, which is why the class cannot be copied: a
    // copied handler would go on changing the totals of the first object.
    cdsMovi01Conf.BeforePost = [this](TDataSet&) { AntesDePostar(); };
}

// The totals are kept by the posts alone, so emptying the table must reset them by hand. The next
// quantity and subtract mode are left as they are.
void TPedi01ConfRegras::Esvaziar()
{
    cdsMovi01Conf.EmptyTable();
    m_totQtdade = m_totQtdadeConf = 0;
    vPedSeqCor.clear();
    vUltimoProduto.clear();
}

// The post runs AntesDePostar in insert state, which adds the line to the totals and notes its
// order. An empty lot, user or date leaves its field unset instead of 0, the same state Limpar
// gives the user and date.
void TPedi01ConfRegras::LinhaAcrescentar(const TPedi01ConfLinha& l)
{
    TDataSet& d = cdsMovi01Conf;
    d.Append();
    d.FieldByName("Pedido").AsString(l.Pedido);
    if (!l.IdLote.empty())
        d.FieldByName("IdLote").AsString(l.IdLote);
    d.FieldByName("Tipo").AsString(l.Tipo);
    d.FieldByName("CodProd").AsString(l.CodProd);
    d.FieldByName("Numero").AsString(l.Numero);
    d.FieldByName("lkProd01_Descr").AsString(l.Descr);
    d.FieldByName("lkProd01_Refe").AsString(l.Refe);
    d.FieldByName("lkProd01_Custo").AsFloat(l.Custo);
    d.FieldByName("lkProd01_Venda").AsFloat(l.Venda);
    d.FieldByName("Qtdade").AsFloat(l.Qtdade);
    d.FieldByName("QtdadeConf").AsFloat(l.QtdadeConf);
    if (l.CodUsrConf != 0)
        d.FieldByName("lkUsuarioConf_CodUsr").AsInteger(l.CodUsrConf);
    if (!l.NomeUsrConf.empty())
        d.FieldByName("lkUsuarioConf_Nome").AsString(l.NomeUsrConf);
    if (l.DataConf != 0)
        d.FieldByName("lkUsuarioConf_Data").AsDateTime(l.DataConf);
    d.Post();
}

// Raised from BeforePost it stops the post and leaves the row in edit, so the caller has to
// cancel, as Distribuir does.
void TPedi01ConfRegras::Recusar(const std::string& pMensagem)
{
    throw EPedi01Conf(pMensagem);
}

// Runs before every post and keeps lkCodigo, the totals and the shading order in step with the
// rows. Code that changes Qtdade or QtdadeConf must therefore go through Edit and Post.
void TPedi01ConfRegras::AntesDePostar()
{
    TDataSet& d = cdsMovi01Conf;
    d.FieldByName("lkCodigo").AsString(d.FieldByName("CodProd").AsString() + d.FieldByName("Numero").AsString());
    const double qt = d.FieldByName("Qtdade").AsFloat();
    const double conf = d.FieldByName("QtdadeConf").AsFloat();
    // An edit moves the totals by the difference only: a count going from 3 to 5 adds 2. The
    // refusal comes before the totals are touched, so a refused edit leaves them right.
    if (d.State() == dsEdit) {
        if (conf < 0)
            Recusar("Não é possível  \"Qt. Conferido\" abaixo de zero!");
        m_totQtdade += qt - d.FieldByName("Qtdade").OldValue().AsFloat();
        m_totQtdadeConf += conf - d.FieldByName("QtdadeConf").OldValue().AsFloat();
    } else {
        // A new line counts in full, and the count it was loaded with is kept in QtdadeConf_Old.
        d.FieldByName("QtdadeConf_Old").AsFloat(conf);
        m_totQtdade += qt;
        m_totQtdadeConf += conf;
    }
    const std::string pedido = d.FieldByName("Pedido").AsString();
    // Orders are kept once each, in the sequence they were first posted; CorDaLinha shades by this
    // position.
    if (std::find(vPedSeqCor.begin(), vPedSeqCor.end(), pedido) == vPedSeqCor.end())
        vPedSeqCor.push_back(pedido);
}

bool TPedi01ConfRegras::TeclaAceita(char pTecla)
{
    // The cast is needed because std::isdigit and std::isalpha are undefined for negative values,
    // which a plain char can hold for accented letters.
    const unsigned char c = static_cast<unsigned char>(pTecla);
    return c == 8 || c == 13 || c == '*' || c == ',' || c == '.' || std::isdigit(c) || std::isalpha(c);
}

void TPedi01ConfRegras::QuantidadeDefinir(const std::string& pTexto)
{
    // Text that is no number gives 0, which Contar reads as 1.
    vQtdade_Conf = core::TextoParaFloatPadrao(Trim(pTexto), 0);
}

TPedi01ConfCodigo Pedi01Conf_CodigoResolver(const std::string& pTexto, const TPedi01ConfPerfil& pPerfil,
                                            const TPedi01ConfBuscaCodBarra& pBuscar,
                                            const std::function<bool(const std::string& pCodigo)>& pNaLista)
{
    std::string texto = Trim(pTexto);
    const bool xw = pPerfil.EmpresaXW, zk = pPerfil.EmpresaZK;
    const size_t n = texto.size();
    // Decides between a barcode and a typed code by length alone. Eight characters are a typed
    // code, except for EmpresaZK, where they are looked up as a barcode first; six are a barcode
    // only for EmpresaXW.
    const bool codBarra = n > 8 || (xw && n == 6) || (zk && n > 7);
    if (codBarra) {
        std::string codigo = texto;
        // Longer labels carry the code inside. Of 16 characters, the six from the ninth on are
        // used; of 15 or of 17 and more, the twelve from the third on. The 16 case must be tested
        // first, since the next condition would take it too.
        if (n == 16)
            codigo = texto.substr(8, 6);
        else if (n >= 15)
            codigo = texto.substr(2, 12);
        else if (n == 11 && zk)
            codigo = texto.substr(0, 6);
        std::vector<TPedi01ConfCodigo> achados = pBuscar ? pBuscar(codigo) : std::vector<TPedi01ConfCodigo>{};
        // Drops one character at a time from the end and looks up again, down to 10 characters: a
        // code of 12 is tried with 12, 11 and 10.
        if (pPerfil.PerfilZK && codigo.size() > 10)
            while (achados.empty() && codigo.size() > 10) {
                codigo.pop_back();
                achados = pBuscar ? pBuscar(codigo) : std::vector<TPedi01ConfCodigo>{};
            }
        if (achados.empty()) {
            // Only an uncut text of 8 characters gets past this, which happens for EmpresaZK. It
            // is then read as product and size: "12345003" becomes 12345 and 003.
            if (codigo.size() != 8)
                throw EPedi01Conf("Codigo de Barras não foi encontrado");
            texto = codigo;
        } else {
            size_t escolhido = 0;
            if (achados.size() > 1) {
                // The list's size stands for "none chosen yet"; the loop stops at the first hit
                // found in the list. A single hit skips this test, and Distribuir then refuses it
                // if no line has it.
                escolhido = achados.size();
                for (size_t i = 0; i < achados.size() && escolhido == achados.size(); ++i)
                    if (pNaLista && pNaLista(achados[i].CodProd + achados[i].Numero))
                        escolhido = i;
                if (escolhido == achados.size())
                    throw EPedi01Conf("Código de barras não está nessa conferência,\r\nVerifique!");
            }
            texto = achados[escolhido].CodProd + achados[escolhido].Numero;
        }
    } else if (n == 6) {
        // A typed code of six loses its first character: "012345" becomes "12345", which with
        // GradeUnica gives product 12345 and size 001, and without it leaves "12" as the product
        // and "345" as the size.
        texto = texto.substr(1);
    }
    if (pPerfil.GradeUnica && texto.size() <= 5)
        texto += "001";
    // The last three characters are the size and the rest is the product. With three or fewer, all
    // of the text is the size and the product part is empty.
    const size_t corte = texto.size() > 3 ? texto.size() - 3 : 0;
    return {core::ZerosEsquerda(texto.substr(0, corte), 5), texto.substr(corte)};
}

TPedi01ConfCodigo TPedi01ConfRegras::CodigoResolver(const std::string& pTexto, const TPedi01ConfPerfil& pPerfil,
                                                    const TPedi01ConfBuscaCodBarra& pBuscar)
{
    return Pedi01Conf_CodigoResolver(pTexto, pPerfil, pBuscar, [this](const std::string& pCodigo) {
        // The lookup gives null when no line has the code, so "in the list" means among the lines
        // in memory.
        return !cdsMovi01Conf.Lookup("lkCodigo", {TValor(pCodigo)}, "lkCodigo").IsNull();
    });
}

void TPedi01ConfRegras::Contar(const std::string& pTexto, const TPedi01ConfPerfil& pPerfil,
                               const TPedi01ConfBuscaCodBarra& pBuscar)
{
    if (Trim(pTexto).empty())
        return;
    // The code is resolved before the other Contar starts, so an unknown barcode leaves the
    // quantity and subtract mode as they were for the next reading.
    Contar(CodigoResolver(pTexto, pPerfil, pBuscar));
}

void TPedi01ConfRegras::Contar(const TPedi01ConfCodigo& c)
{
    // The sign comes from subtract mode alone: a typed -3 counts 3, and with F5 on it takes away
    // 3.
    const double qt = std::fabs(vQtdade_Conf == 0 ? 1 : vQtdade_Conf);
    try {
        Distribuir(c.CodProd, c.Numero, pF5Press ? -qt : qt);
    } catch (const EPedi01Conf&) {
        pF5Press = false;
        vQtdade_Conf = 1;
        throw;
    }
    vUltimoProduto = c.CodProd + c.Numero;
    // Cleared only after the count succeeded, so a quantity and an F5 serve one code.
    vQtdade_Conf = 0;
    pF5Press = false;
}

void TPedi01ConfRegras::Distribuir(const std::string& pCodProd, const std::string& pNumero, double pQtdade)
{
    TDataSet& d = cdsMovi01Conf;
    // A pending edit is posted first, through the line rule, before the filter and order change
    // under it.
    if (d.State() == dsEdit || d.State() == dsInsert)
        d.Post();
    const bool subtrair = pQtdade < 0;
    int ultima = -1;
    {
        TVisaoGuardada visao{d};
        std::vector<std::string> pedidos;  // Tp2 subtracting: the orders that hold counts
        auto filtro = [&](TDataSet& ds) {
            if (ds.FieldByName("CodProd").AsString() != pCodProd || ds.FieldByName("Numero").AsString() != pNumero)
                return false;
            // An empty list means no limit by order. The list is captured by reference, so filling
            // it later changes what the filter lets through.
            return pedidos.empty() ||
                   std::find(pedidos.begin(), pedidos.end(), ds.FieldByName("Pedido").AsString()) != pedidos.end();
        };
        d.Filtered(false);
        d.Filter("");
        d.OnFilterRecord = filtro;
        // Adding fills the orders from the lowest number up; subtracting takes from the highest
        // down. The count being edited is in neither the index nor the filter, so a post does not
        // move the row during the loop.
        d.IndexFieldNames(subtrair ? "Pedido:D" : "Pedido");
        d.Filtered(true);

        if (vTipoConf == Tp2) {
            double soma = 0;
            std::vector<std::string> comContagem;
            for (d.First(); !d.Eof(); d.Next()) {
                soma += d.FieldByName("QtdadeConf").AsFloat();
                if (d.FieldByName("QtdadeConf").AsFloat() > 0)
                    comContagem.push_back(d.FieldByName("Pedido").AsString());
            }
            if (subtrair) {
                // Checked before any line changes, so a Tp2 subtraction larger than all the counts
                // together is refused whole. It also ensures that the list below is not empty.
                if (-pQtdade > soma)
                    Recusar(cAbaixoDoMinimo);
                pedidos = comContagem;
                // Switching the filter off and on makes it run again with the orders just listed.
                d.Filtered(false);
                d.Filtered(true);
            }
        }

        const int linhas = d.RecordCount();
        double r = pQtdade;
        int i = 0;
        for (d.First(); !d.Eof(); d.Next(), ++i) {
            const double qt = d.FieldByName("Qtdade").AsFloat();
            const double conf = d.FieldByName("QtdadeConf").AsFloat();
            // Only a subtraction larger than this line's count gets here. Tp2 may go on to the
            // next order because the sum was checked above; Tp1 is refused when its quantity is
            // above the result, and the other kinds are refused outright.
            if (conf + r < 0) {
                const bool recusa = vTipoConf == Tp1 ? qt > conf + r : vTipoConf != Tp2;
                if (recusa)
                    Recusar(cAbaixoDoMinimo);
            }
            double p;
            // The last line takes all that is left, even above its quantity. Two orders of 5 with
            // nothing counted: 7 gives 5 and 2, 12 gives 5 and 7. For Tp2, taking 3 from counts of
            // 5 and 2 removes 2 from the higher order and 1 from the lower.
            if (linhas == 1 || i == linhas - 1)
                p = r;
            else if (subtrair)
                p = std::max(r, -conf);
            else
                p = std::min(r, qt - conf);
            r -= p;
            d.Edit();
            d.FieldByName("QtdadeConf").AsFloat(conf + p);
            try {
                d.Post();
            } catch (...) {
                // A refused row must leave edit state before the saved view is put back.
                d.Cancel();
                throw;
            }
            ultima = d.GetBookmark();
            // The tolerance absorbs the rounding left by fractional quantities, which would
            // otherwise carry a tiny rest to the next line.
            if (subtrair ? std::fabs(r) < 1e-9 : r <= 1e-9)
                break;
        }
    }
    // Still -1 when no line passed the filter. Otherwise the cursor goes to the last line changed,
    // once the full view is back.
    if (ultima < 0)
        Recusar("Não foi possível localizar o produto (" + pCodProd + pNumero + ")," + "\r\n" + "Verifique!");
    d.GotoBookmark(ultima);
}

// Each row is posted, so AntesDePostar brings the counted total down with it. A pending edit is
// cancelled, not posted, since its count would be cleared anyway and posting it could be refused.
void TPedi01ConfRegras::Limpar()
{
    TDataSet& d = cdsMovi01Conf;
    if (d.State() == dsEdit || d.State() == dsInsert)
        d.Cancel();
    const int marca = d.GetBookmark();
    d.DisableControls();
    for (d.First(); !d.Eof(); d.Next()) {
        d.Edit();
        d.FieldByName("QtdadeConf").AsFloat(0);
        d.FieldByName("QtdadeConf_Old").AsFloat(0);
        d.FieldByName("lkUsuarioConf_CodUsr").Clear();
        d.FieldByName("lkUsuarioConf_Nome").Clear();
        d.FieldByName("lkUsuarioConf_Data").Clear();
        d.Post();
    }
    if (marca >= 0)
        d.GotoBookmark(marca);
    d.EnableControls();
    pF5Press = false;
    vQtdade_Conf = 0;
}

bool TPedi01ConfRegras::LocalizarRefe(const std::string& pTexto)
{
    return cdsMovi01Conf.Locate("lkProd01_Refe", TValor(Trim(pTexto)), loPartialKey);
}

bool TPedi01ConfRegras::ConferenciaIncompleta()
{
    TDataSet& d = cdsMovi01Conf;
    if (d.State() == dsEdit || d.State() == dsInsert)
        d.Post();
    const int marca = d.GetBookmark();
    bool incompleta = false;
    // Compares line by line, so a surplus on one line does not make up for a shortage on another.
    for (d.First(); !d.Eof() && !incompleta; d.Next())
        incompleta = d.FieldByName("QtdadeConf").AsFloat() < d.FieldByName("Qtdade").AsFloat();
    if (marca >= 0)
        d.GotoBookmark(marca);
    return incompleta;
}

// The six lists run in parallel, one index for each counted line, and are refilled on every call.
TPedi01ConfDecisao TPedi01ConfRegras::VerificarDiferencas(bool pMensagem)
{
    TDataSet& d = cdsMovi01Conf;
    if (d.State() == dsEdit || d.State() == dsInsert)
        d.Post();
    vListConfCodProd.clear();
    vListConfNumero.clear();
    vListConfIdLote.clear();
    vListConfProd01Descr.clear();
    vListConfQtdade.clear();
    vListConfQtdadeConf.clear();
    vListConfQtConfimada = vListConfQtMenor = vListConfQtMaior = vListConfQtNaoConfimada = 0;
    const int marca = d.GetBookmark();
    for (d.First(); !d.Eof(); d.Next()) {
        const double qt = d.FieldByName("Qtdade").AsFloat(), conf = d.FieldByName("QtdadeConf").AsFloat();
        // A line counted short is in both groups. Lines of 5 with counts 5, 3 and 0 give 2
        // confirmed, 1 below and 2 not confirmed; the uncounted one is not in the "below" counter.
        if (conf > 0) {
            vListConfCodProd.push_back(d.FieldByName("CodProd").AsString());
            vListConfNumero.push_back(d.FieldByName("Numero").AsString());
            vListConfIdLote.push_back(d.FieldByName("IdLote").AsString());
            vListConfProd01Descr.push_back(d.FieldByName("lkProd01_Descr").AsString());
            vListConfQtdade.push_back(qt);
            vListConfQtdadeConf.push_back(conf);
            ++vListConfQtConfimada;
            if (conf < qt) {
                ++vListConfQtMenor;
                ++vListConfQtNaoConfimada;
            } else if (conf > qt) {
                ++vListConfQtMaior;
            }
        } else {
            ++vListConfQtNaoConfimada;
        }
    }
    if (marca >= 0)
        d.GotoBookmark(marca);

    TPedi01ConfDecisao r;
    if (vListConfQtConfimada == 0)
        return {TPedi01ConfDecisao::Fica, pMensagem ? "Conferencia não foi informada!" : "", 500};
    if (vListConfQtMenor == 0 && vListConfQtMaior == 0)
        return r;
    // For these two kinds a shortage alone can be accepted, by a question or, without messages,
    // directly. Any surplus, or any difference for Tp3ConfirmaPreTransf, holds the conference
    // back.
    if ((vTipoConf == Tp3Confirma || vTipoConf == Tp3ImportarPreTransf) && vListConfQtMenor > 0 &&
        vListConfQtMaior == 0) {
        if (!pMensagem)
            return r;
        return {TPedi01ConfDecisao::Pergunta,
                "A quantidade conferida,\r\nesta menor que a quantidade do pedido,\r\ndeseja continuar assim mesmo?",
                400};
    }
    return {TPedi01ConfDecisao::Fica,
            pMensagem ? "A quantidade conferida,\r\nesta diferente da quantidade do pedido!" : "", 350};
}

TPedi01ConfDecisao TPedi01ConfRegras::VerificarAntesDoOk()
{
    if (Pedi01Conf_TipoVerificaDiferencas(vTipoConf))
        return VerificarDiferencas(true);
    if (!ConferenciaIncompleta())
        return {};
    return {TPedi01ConfDecisao::Pergunta,
            "A quantidade conferida,\r\nesta menor que a quantidade do pedido,\r\ndeseja continuar assim mesmo?", 400};
}

TColor TPedi01ConfRegras::CorDaLinha(double qt, double conf, const std::string& pedido, bool pColunaQtdadeConf) const
{
    // A line with quantity and count both 0 falls in the last case and shows as fulfilled.
    TColor cor = qt > conf ? (conf <= 0 ? cPedi01Conf_CorNaoAtendida : cPedi01Conf_CorAtendidaParcialmente)
                           : (conf > qt ? cPedi01Conf_CorAcima : cPedi01Conf_CorAtendida);
    const auto pos = std::find(vPedSeqCor.begin(), vPedSeqCor.end(), pedido);
    // Odd positions are the second, fourth and so on of the orders; an order not in the list stays
    // unshaded. The fulfilled colour has its own shade, while the others are lightened.
    if (pos != vPedSeqCor.end() && (pos - vPedSeqCor.begin()) % 2 == 1)
        cor = cor == cPedi01Conf_CorAtendida ? cPedi01Conf_CorAtendidaSombreada : core::Cor_Clareia(cor, 50);
    // Applied after the shading, so this column is lightened twice on most shaded lines.
    if (pColunaQtdadeConf)
        cor = core::Cor_Clareia(cor, 50);
    return cor;
}

} // namespace estoque
