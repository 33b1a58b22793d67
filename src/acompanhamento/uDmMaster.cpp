// uDmMaster.cpp
#include "acompanhamento/uDmMaster.h"
#include "acompanhamento/uFrmAtualVud.h"
#include "core/bibliotecaDBFireDAC.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "core/biblioteca.h"
#include <cctype>

namespace acompanhamento {

// Assigned by TDmEscritorio::DataModuleCreate and cleared by the destructor, so code that may run
// earlier or later tests it for null.
TDmMaster* DmMaster = nullptr;

namespace {

// The wait after the count of allowed sends so far on the day.
TDateTime EsperaPelaContagem(int pQt)
{
    // One send gives 30 minutes, four give 120, five or more stay at 180.
    const int minutos = pQt >= 5 ? 180 : pQt * 30;
    // A TDateTime counts days, and a day has 1440 minutes: 30 minutes are about 0.0208.
    return minutos / 1440.0;
}

// The day number without the time. The tiny addition lifts a value that rounding left just short
// of midnight: 45000.9999999995 counts as day 45001.
int Dia(TDateTime d) { return int(d + 1e-9 >= 0 ? d + 1e-9 : d); }

} // namespace

TDmMaster::TDmMaster(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmMaster");
    OnCreate = [this](TObject* s) { DataModuleCreate(s); };
}

TDmMaster::~TDmMaster()
{
    if (DmMaster == this)
        DmMaster = nullptr;
}

void TDmMaster::DataModuleCreate(TObject*) { EnvNotaIni(); }

void TDmMaster::EnvNotaIni()
{
    // The three lists are cleared together because an index must mean the same order in each.
    vEnvNota_Pedido.clear();
    vEnvNota_DataHora.clear();
    vEnvNota_Qt.clear();
}

bool TDmMaster::EnvNotaEnvia(const std::string& pPedido)
{
    // Read once, so the moment compared is also the moment recorded.
    const TDateTime agora = Relogio::Atual().Agora();
    for (size_t i = 0; i < vEnvNota_Pedido.size(); ++i) {
        if (vEnvNota_Pedido[i] != pPedido)
            continue;
        // A new day starts the count again without a wait: after a send at 23:50, one at 00:05 is
        // allowed.
        if (Dia(vEnvNota_DataHora[i]) != Dia(agora)) {
            vEnvNota_DataHora[i] = agora;
            vEnvNota_Qt[i] = 1;
            return true;
        }
        // Times of the same day: the difference of the moments is the difference of the times of day.
        if (agora - vEnvNota_DataHora[i] + 1e-9 < EsperaPelaContagem(vEnvNota_Qt[i]))
            return false;
        vEnvNota_DataHora[i] = agora;
        ++vEnvNota_Qt[i];
        return true;
    }
    vEnvNota_Pedido.push_back(pPedido);
    vEnvNota_DataHora.push_back(agora);
    vEnvNota_Qt.push_back(1);
    return true;
}

int TDmMaster::GeneratorValue(const std::string& NameGen, int incremento, TFDQuery& pQuery)
{
    // A name goes into the statement as it is: only a plain identifier is taken.
    bool valido = !NameGen.empty() && NameGen.size() <= 63 && std::isalpha(static_cast<unsigned char>(NameGen[0]));
    for (const char c : NameGen)
        valido = valido && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$');
    if (!valido)
        throw Exception("Nome de gerador inválido: " + NameGen);
    // In Firebird a generator moves outside transaction control, so a later rollback does not give
    // the number back.
    core::SqlFD_Abrir(pQuery, "SELECT GEN_ID (" + NameGen + ", " + std::to_string(incremento) +
                                  ") FROM RDB$DATABASE");
    // 0 also comes back when the query did not open or gave no row, so the caller cannot tell that
    // from a generator standing at 0.
    const int valor = pQuery.Active() && !pQuery.IsEmpty() ? pQuery.FieldByName("GEN_ID").AsInteger() : 0;
    pQuery.Close();
    return valor;
}

bool TDmMaster::ConsultaCds(TFDQuery& pQuery, TClientDataSet& pClientDataSet, const std::string& sSql)
{
    core::TCursorEspera cursor;
    std::string erro;
    bool aberto = false;
    for (int tentativa = 1; tentativa <= 3 && !aberto; ++tentativa) {
        try {
            // Both ends are closed before the statement changes, so each attempt starts from the
            // same state even if the one before broke off halfway.
            pClientDataSet.Close();
            pQuery.Close();
            pQuery.SQL(sSql);
            pClientDataSet.ProviderDataSet(&pQuery);
            pClientDataSet.Open();
            aberto = true;
        } catch (const std::exception& e) {
            // Only the latest message is kept, giving one log entry for all attempts. The pause
            // follows the third failure too, so a query that keeps failing holds the calling
            // thread for at least 3 seconds.
            erro = e.what();
            Sleep(1000);
        }
    }
    if (!aberto && FrmAtualVud)
        FrmAtualVud->AddLog(erro);
    // Pending events are handled here, so other handlers may run before the caller gets its
    // answer.
    if (Application)
        Application->ProcessMessages();
    // False covers both a failed query and one without rows; only the log tells them apart.
    return aberto && !pClientDataSet.IsEmpty();
}

} // namespace acompanhamento
