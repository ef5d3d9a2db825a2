#pragma once
// The form of the older eSocial navigation work area
// (TnRuvFPAreaTrabalhoeSocial): the frame's form with the eSocial area's
// actions (caption, shortcut, hint) and its items, group by group in the
// form's order. Which detail class each item opens, and which status or
// batch statement its count comes from, the controller reads from the same
// table.
#include <span>

#include "nRuvFPAreaTrabalhoBase_U.h"

namespace ostrel {

// One item of the navigation bar. classe: the detail it opens ("" none);
// status: the per-status count (-1 none); lote: the batch count (0 none,
// 1 processed, 2 not processed, 3 communication failure, 4 server error).
struct TnItemAreaeSocial {
  const char* grupo;
  const char* item;
  const char* acao;
  const char* caption;
  const char* atalho;
  const char* classe;
  int status = -1;
  int lote = 0;
  const char* hint = "";
  const char* captionItem = "";  // "" the action's
};

enum : int { kLoteProcessado = 1, kLoteNaoProcessado = 2, kLoteFalhaComunicacao = 3, kLoteErroServidor = 4 };

inline constexpr const char* kHintEmComunicacao =
    "Lotes, com Falha de Comunicação com o Servidor, que serão enviados automaticamente assim que o servidor "
    "normalizar";
inline constexpr const char* kHintErroServidor =
    "Transações, com Falha desconhecoda no Servidor, que serão enviados automaticamente assim que o servidor "
    "normalizar";

inline constexpr TnItemAreaeSocial kItensAreaeSocial[] = {
    {"navGOpcoes", "navAgilizarEnvioConsultaTransacoes", "nacAgilizarEnvioConsultaTransacoes", "Agilizar Envio/Consulta", "", ""},
    {"navGOpcoes", "navEcluirEventoTrans", "nacEcluirEventoTrans", "Excluir Transações Não Processadas", "Ctrl+Alt+B", ""},
    {"navGOpcoes", "navAtualizarTotalizadores", "ActAtualizarTotalizadores", "Atualizar Totalizadores", "", ""},
    {"navGTransacoes", "navBPendentes", "nActPendentes", "Pendentes", "Ctrl+Alt+C", "TnRuvDMeSocialTransacaoPendente", 6},
    {"navGTransacoes", "navBAgendadas", "nactAgendadas", "Agendadas", "Ctrl+Alt+D", "TnRuvDMeSocialTransacao", 0},
    {"navGTransacoes", "navBEnviadas", "nactEnviadas", "Enviadas", "Ctrl+Alt+F", "TnRuvDMeSocialTransacaoEnv", 7},
    {"navGTransacoes", "navBValidadas", "nactValidadas", "Validadas", "Ctrl+Alt+G", "TnRuvDMeSocialTransacaoVal", 4},
    {"navGTransacoes", "navBSobDemanda", "nactSobDemanda", "Sob Demanda", "Ctrl+Alt+H", "TnRuvDMeSocialTransacaoSobDem", 1},
    {"navGTransacoes", "navBLote", "nactLoteEnviado", "Lote Enviado", "Shift+Ctrl+Alt+A", "TnRuvDMeSocialTransacaoLote", -1, kLoteNaoProcessado},
    {"navGTransacoes", "navBSubstituidas", "nactSubstituidas", "Substituidas", "Ctrl+Alt+J", "TnRuvDMeSocialTransacaoSubst", 5},
    {"navGTransacoes", "navBReagendadas", "nactReagendadas", "Reagendadas", "Ctrl+Alt+K", "TnRuvDMeSocialTransacaoReagendada", 2},
    {"navGProcessadas", "navBRejeitadas", "nactRejeitadas", "Rejeitadas", "Ctrl+Alt+L", "TnRuvDMeSocialTransacaoRej", 3},
    {"navGProcessadas", "navBRejeitadaDupl", "nactRejeitadaDuplicidade", "Rejeitada - Duplicidade", "Ctrl+Alt+M", "TnRuvDMeSocialTransacaoRejDupl", 10},
    {"navGProcessadas", "navBLoteProcessado", "nactLotesProcessados", "Lotes Processados", "Ctrl+Alt+N", "TnRuvDMeSocialTransacaoLoteProcessado", -1, kLoteProcessado},
    {"navGProcessadas", "navBLoteFalhaComunicacao", "nactLotesFalhaComunicacao", "Em Comunicação", "Shift+Ctrl+Alt+F", "TnRuvDMeSocialTransacaoLoteFalhaComunicacao", -1, kLoteFalhaComunicacao, kHintEmComunicacao},
    {"navGProcessadas", "navErroDesconhecidoServidor", "nactErroNoServidor", "Erro no Servidor", "Shift+Ctrl+Alt+P", "TnRuvDMeSocialTransacaoErroDesconhecidoServidor", -1, kLoteErroServidor, kHintErroServidor},
    {"navGProcessadas", "navBProcessadas", "nactProcessadas", "Processadas", "Ctrl+Alt+Q", "TnRuvDMeSocialTransacaoProcessada", 8},
    {"navGProcessadas", "navBProcessadasComAdvertencia", "nactProcessadasComAdverterncias", "Processadas com Adv.", "", "TnRuvDMeSocialTransacaoProcessadaComAdvert", 15},
    {"navGProcessadas", "navBExcluidas", "nactExcluidas", "Excluidas", "Ctrl+Alt+R", "TnRuvDMeSocialTransacaoExcluida", 9},
    {"navGProcessadas", "navBRejeitadaIntervencao", "nactRejeitadaIntervencao", "Rejeitadas c/ Interv.", "Ctrl+Alt+S", "TnRuvDMeSocialTransacaoRejIntervencao", 11},
    {"navGProcessadas", "navBExcluidaNaoProcessada", "nactExcluidaNaoProcessada", "Excluidas Não Process.", "Shift+Ctrl+Alt+D", "TnRuvDMeSocialTransacaoExcluidaNaoProc", 13},
    {"navGInicio", "navBEventosIniciais", "nactGerarEventosIniciais", "Gerar Eventos Iniciais", "Ctrl+Alt+W", ""},
    {"navGInicio", "navCargaInicialEventoTabela", "nacEventoIniciaisTabela", "Eventos Tabela", "Ctrl+Alt+X", ""},
    {"navGInicio", "navCargaInicialEventoNaoPeriodico", "nacEventoIniciaisNaoPeriodico", "Eventos Não Periódicos", "Ctrl+Alt+Y", ""},
    {"navGInicio", "navCargaInicialEventoPeriodico", "nacEventosPeriodicos", "Eventos Periódicos", "Shift+Ctrl+Alt+E", "", -1, 0, "", "Eventos Peri&ódicos"},
    {"navGInicio", "navCargaInicialEventosSST", "nacEventoIniciaisSST", "Eventos SST", "Shift+Ctrl+Alt+B", ""},
    {"navGGraficos", "navBGraficos", "nactGraficos", "Gráficos", "Ctrl+Alt+U", ""},
    {"navGGraficos", "navBGeral", "nactVisaogeral", "Visão Geral", "Ctrl+Alt+V", "TnRuvDMeSocialTransacaoGeral"},
};

// The detail actions in the order the controller registers them.
inline constexpr const char* kOrdemAcoesDetalheeSocial[] = {
    "nActPendentes",         "nactEnviadas",           "nactAgendadas",
    "nactValidadas",         "nactRejeitadas",         "nactRejeitadaDuplicidade",
    "nactRejeitadaIntervencao", "nactReagendadas",     "nactSobDemanda",
    "nactSubstituidas",      "nactProcessadas",        "nactProcessadasComAdverterncias",
    "nactExcluidas",         "nactLoteEnviado",        "nactLotesProcessados",
    "nactLotesFalhaComunicacao", "nactErroNoServidor", "nactVisaogeral",
    "nactExcluidaNaoProcessada"};

// The per-status counts in the order they are written.
inline constexpr int kOrdemStatuseSocial[] = {0, 1, 2, 4, 7, 5, 6, 3, 10, 11, 8, 15, 9, 13};

class TnRuvFPAreaTrabalhoeSocial : public TnRuvFPAreaTrabalhoBase {
 public:
  TnRuvFPAreaTrabalhoeSocial();
};

// The item of an action, or of a status count, in a table of items;
// nullptr when none.
const TnItemAreaeSocial* ItemAreaDaAcao(std::span<const TnItemAreaeSocial> itens, const char* acao);
const TnItemAreaeSocial* ItemAreaDoStatus(std::span<const TnItemAreaeSocial> itens, int status);
// The same in the eSocial area's table.
const TnItemAreaeSocial* ItemAreaeSocialDaAcao(const char* acao);
const TnItemAreaeSocial* ItemAreaeSocialDoStatus(int status);

}  // namespace ostrel
