#pragma once
// The banner of the eSocial transaction work area: what it tells about one
// company, built in steps of which the last that applies wins — the
// government's slow answers in the last hour (the mean time between sending
// and return of the company's transactions sent today within the hour;
// never on Oracle), the transmission service stopped, the transaction
// trigger switched off, the company blocked for sending. Each text keeps its
// trailing blanks. The trigger is only reported: switching it on again is
// the database upgrade's work, and a database without it reports nothing.
#include <optional>
#include <string>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace ostrel {

inline constexpr const char* kMsgTempoRespostaeSocial =
    "O tempo médio de resposta do eSocial na última hora foi de %s. O retorno do processamento depende "
    "exclusivamente do eSocial. Aguarde enquanto realizamos novas tentativas.                    ";
inline constexpr const char* kMsgMonitorParado =
    "O serviço do monitor de transmissão de eventos foi parado, clique no botão Continuar para ativar o "
    "serviço.           ";
inline constexpr const char* kMsgServicoEscrituracaoParado =
    "O serviço da Escrituração Digital foi parado, clique no botão Continuar para ativar o serviço.      ";
inline constexpr const char* kMsgTriggerDesativada =
    "Trigger ESOCIALTRANSACAOBI da tabela ESOCIALTRANSACAO está desativada. Isso pode provocar inconsistências nos "
    "eventos do eSocial. Entre em contato com o suporte para realizar esse ajuste.              ";
inline constexpr const char* kMsgEmpresaBloqueada =
    "Empresa BLOQUEADA para o envio das transações ao eSocial. Para revisar as condições do bloqueio ou para "
    "desbloquear, acesse as Configurações Iniciais (Opção eSocial), campo \"Bloqueio eSocial/Reinf\".            "
    "       ";
inline constexpr int kTempoRespostaLimiteSegundos = 300;

// What the banner is built from.
struct TnFatosMensagemeSocial {
  std::optional<long long> mediaTempoResposta;  // seconds; none: no row in the last hour
  int tipoAmbiente = 0;                        // the company's eSocial environment
  bool usarMonitor = false;                    // the system runs the transmission monitor
  bool servicoRodando = true;
  bool triggerDesativada = false;
  int bloqueio = 1;                            // the company's block status; 1 free
};

// The statement of the mean response time of :pCODIGOEMPRESA (its columns
// TEMPO_TOTAL_PROCESSAMENTO, REGISTROS_TEMPO_PROCESSAMENTO and
// MEDIA_TEMPO_PROCESSAMENTO: Firebird's names hold 31 characters).
std::string SqlTempoRespostaeSocial();
// "hh:mm:ss".
std::string SegundosParaHora(long long segundos);
// The banner's text: a single blank when nothing applies.
std::string MontarMensagemeSocial(const TnFatosMensagemeSocial& fatos);

// The mean response time of the company's last hour (none on Oracle or
// without a row).
std::optional<long long> LerTempoRespostaeSocial(fw::TnDMConexao& conexao, int codigoEmpresa);
// The trigger exists and is switched off.
bool TriggerTransacaoDesativada(fw::TnDMConexao& conexao);

}  // namespace ostrel
