// The core's unit state and caches: the SQL routines' options and last errors on both stacks, the server-time
// cache, the hooks that the levels above set, and the routines' remembered values.
#include "EstadoDeTeste.h"
#include "core/biblioteca.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "core/bibliotecaWindows.h"
#include "core/uFrmMensagens.h"

namespace {

using namespace core;

// The last error, auto-restore, messages and attempts variables come in pairs, one with the Sql_
// prefix and one with SqlFD_; a new option present on both stacks needs both listed. The
// duplicate-key, opening-time and server-time variables have just the Sql_ form.
const bool g_sql = EstadoDeTeste_Guardar("core: SQL",
    EstadoDeTeste_Copias(Sql_UltimoErro, Sql_ErroAutoRestaurar, Sql_ErroMensagens, Sql_ErroTentativas,
        Sql_ChaveDuplicada, Sql_TempoAbertura, SqlFD_UltimoErro, SqlFD_ErroAutoRestaurar, SqlFD_ErroMensagens,
        SqlFD_ErroTentativas, Sql_ServidorDataHora, Sql_ServidorDataHoraLocal, Sql_ServidorLeiturasCache));

// GanchoMensagens() is the one entry obtained by a call. It runs while this constant is
// initialised, so it must not depend on objects that another source file may construct later.
const bool g_ganchos = EstadoDeTeste_Guardar("core: ganchos",
    EstadoDeTeste_Copias(Db_ConexaoPrincipal, SqlFD_Principal, Pedido_SpGeraPedido, Acesso_Param01ModuloTabela,
        Cad_Foto_Consulta, ErroTraduz_TelefoneSuporte, Relatorio_ControladorDaPrevia, ImpTexto_Porta, ImpTexto_Pagina,
        GanchoMensagens()));

// Globals live as long as the process: a value that one test leaves in Excel_Linha or vCepGeral is
// still there for the next unless something puts it back.
const bool g_valores = EstadoDeTeste_Guardar("core: valores",
    EstadoDeTeste_Copias(vPastaOffline_Mes, vPastaOffline_Dia, vDataComputador, vSqlCadFoto, vVersaoDisponivel,
        vVersaoNovaDisponivel, vTelefoneUltimaMensagem, vNomeUltimaMensagem, vCepGeral, vEntradaBloqueada,
        vArredondarMultiplicacao, vRede_IpLocal, Excel_Linha, Excel_Coluna, Vt_TempoCarga));

} // namespace
