#pragma once
// The form of the older EFD-Reinf navigation work area
// (TnRuvFPAreaTrabalhoEFDReinf): the frame's form with the pages "Eventos",
// "Auditorias" and "Demonstrativo" (where the statements screen docks), the
// group "Fechamento / Reabertura" and the area's actions and items, group by
// group in the form's order, captions with their accelerators. Which detail
// class each item opens, and which status or batch statement its count
// comes from, the controller reads from the same table.
#include "nRuvFPAreaTrabalhoeSocial_U.h"

namespace ostrel {

inline constexpr const char* kPaginaDemonstrativo = "Demonstrativo";
inline constexpr const char* kCaptionPaginaDemonstrativo = "  &Demonstrativo";
inline constexpr const char* kGrupoFechamentoReabertura = "navGFechamentoReabertura";

inline constexpr TnItemAreaeSocial kItensAreaEFDReinf[] = {
    {"navGOpcoes", "navAgilizarEnvioConsultaTransacoes", "nacAgilizarEnvioConsultaTransacoes", "Agilizar Envio/Consulta", "", "", -1, 0, "Agilizar Envio/Consulta das Transacões da Empresa"},
    {"navGOpcoes", "navExcluirEventoTrans", "nacExcluirEventoTrans", "Excl&uir Transações Não Processadas", "Ctrl+U", ""},
    {"navGOpcoes", "navAtualizarTotalizadores", "ActAtualizarTotalizadores", "Atualizar Totalizadores", "", ""},
    {"navGTransacoes", "navBPendentes", "nActPendentes", "&Pendentes", "Ctrl+Alt+P", "TnRuvDMEFDReinfTransacaoPendente", 6},
    {"navGTransacoes", "navBAgendadas", "nactAgendadas", "&Agendadas", "Ctrl+Alt+A", "TnRuvDMEFDReinfTransacao", 0},
    {"navGTransacoes", "navBEnviadas", "nactEnviadas", "&Enviadas", "Ctrl+Alt+E", "TnRuvDMEFDReinfTransacaoEnv", 7},
    {"navGTransacoes", "navBValidadas", "nactValidadas", "&Validadas", "Ctrl+Alt+V", "TnRuvDMEFDReinfTransacaoVal", 4},
    {"navGTransacoes", "navBSobDemanda", "nactSobDemanda", "&Sob Demanda", "", "TnRuvDMEFDReinfTransacaoSobDem", 1},
    {"navGTransacoes", "navBLote", "nactLoteEnviado", "&Lote Enviado", "", "TnRuvDMEFDReinfTransacaoLote", -1, kLoteNaoProcessado},
    {"navGTransacoes", "navBSubstituidas", "nactSubstituidas", "S&ubstituidas", "", "TnRuvDMEFDReinfTransacaoSubst", 5},
    {"navGTransacoes", "navBReagendadas", "nactReagendadas", "&Reagendadas", "", "TnRuvDMEFDReinfTransacaoReagendada", 2},
    {"navGProcessadas", "navBRejeitadas", "nactRejeitadas", "Re&jeitadas", "", "TnRuvDMEFDReinfTransacaoRej", 3},
    {"navGProcessadas", "navBRejeitadaDupl", "nactRejeitadaDuplicidade", "Rejei&tada - Duplicidade", "", "TnRuvDMEFDReinfTransacaoRejDupl", 10},
    {"navGProcessadas", "navBLoteProcessado", "nactLotesProcessados", "L&otes Processados", "", "TnRuvDMEFDReinfTransacaoLoteProcessado", -1, kLoteProcessado},
    {"navGProcessadas", "navBLoteFalhaComunicacao", "nactLotesFalhaComunicacao", "E&m Comunicação", "Ctrl+M", "", -1, kLoteFalhaComunicacao, kHintEmComunicacao},
    {"navGProcessadas", "navBProcessadas", "nactProcessadas", "&Processadas", "", "TnRuvDMEFDReinfTransacaoProcessada", 8},
    {"navGProcessadas", "navBExcluidas", "nactExcluidas", "E&xcluidas", "", "TnRuvDMEFDReinfTransacaoExcluida", 9},
    {"navGProcessadas", "navBRejeitadaIntervencao", "nactRejeitadaIntervencao", "Rejeitada com &Intervenção", "", "TnRuvDMEFDReinfTransacaoRejIntervencao", 11},
    {"navGProcessadas", "navBExcluidaNaoProcessada", "nactExcluidaNaoProcessada", "E&xcluidas Não Process.", "", "TnRuvDMEFDReinfTransacaoExcluidaNaoProc"},
    {"navGGraficos", "navBGraficos", "nactGraficos", "&Gráficos", "", ""},
    {"navGGraficos", "navBGeral", "nactVisaogeral", "&Visão Geral", "", "TnRuvDMEFDReinfTransacaoGeral"},
    {"navGInicio", "navBEventosIniciais", "nactGerarEventosIniciais", "Gerar Eventos Ini&ciais", "Ctrl+I", "", -1, 0, "Ctrl+I"},
    {"navGInicio", "navCargaInicialEventoPeriodico", "nacEventosPeriodicos", "Eventos Perió&dicos", "", ""},
    {"navGFechamentoReabertura", "navBFecharPeriodicos", "nactFecharPeriodicos", "Fechar Periódicos", "", ""},
    {"navGFechamentoReabertura", "navBReabriPeirodicos", "nactReabrirPeriodicos", "Reabrir Periódicos", "", ""},
};

// The sixteen detail actions in the order the controller registers them.
inline constexpr const char* kOrdemAcoesDetalheEFDReinf[] = {
    "nActPendentes",          "nactEnviadas",     "nactAgendadas",      "nactValidadas",
    "nactRejeitadas",         "nactRejeitadaDuplicidade", "nactRejeitadaIntervencao", "nactReagendadas",
    "nactSobDemanda",         "nactSubstituidas", "nactProcessadas",    "nactExcluidas",
    "nactLoteEnviado",        "nactLotesProcessados", "nactVisaogeral", "nactExcluidaNaoProcessada"};

// The per-status counts in the order they are written; Rejeitadas (3)
// counts 3 and 18 together; 13, 14 and 15 are not counted here.
inline constexpr int kOrdemStatusEFDReinf[] = {0, 1, 2, 4, 7, 5, 6, 3, 10, 11, 8, 9};
inline constexpr int kStatusRejeitadaReinfSomada = 18;

class TnRuvFPAreaTrabalhoEFDReinf : public TnRuvFPAreaTrabalhoBase {
 public:
  TnRuvFPAreaTrabalhoEFDReinf();
};

// The item of an action, or of a status count; nullptr when none.
const TnItemAreaeSocial* ItemAreaEFDReinfDaAcao(const char* acao);
const TnItemAreaeSocial* ItemAreaEFDReinfDoStatus(int status);

}  // namespace ostrel
