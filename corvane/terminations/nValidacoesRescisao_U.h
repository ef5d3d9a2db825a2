#pragma once
// The checks a termination or a notice passes before it is posted: the
// termination and notice modules call them from their ValidarDado in the
// order of ChecagensRescisao(), handing in what their row and cursors hold.
//
// Each check ends in one of four ways: an error (EnField naming a field, or
// EnOperacaoCancelada); a "Sim"/"Não" question whose refusal ends the save
// silently through AbortarRotina; a silent stop (Abort) after focusing a
// field; or, where no dialog can be shown, a line of the module's warnings.
//
// The experience questions and the leave test are asked once per save: the
// module keeps one TnValidacaoRescisaoGravacao for the save and calls them
// through it, however many of its steps need them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace corvane {

// ---- messages, questions and buttons ----

inline constexpr const char* kBotaoSim = "Sim";
inline constexpr const char* kBotaoNao = "Não";
inline constexpr const char* kBotaoAlterar = "Alterar";
inline constexpr const char* kBotaoNaoAlterar = "Não Alterar - A Data Está Correta";

inline constexpr const char* kMsgCausa99 = "Rescisão com Causa '99 - Transf.Empresa S/Ônus Cedente' não pode ser ";
inline constexpr const char* kMsgCausa99Inserida = "inserida.";
inline constexpr const char* kMsgCausa99Alterada = "alterada.";
inline constexpr const char* kMsgDemitirNaoAdmitido = "Você não pode demitir alguém que não foi admitido ainda!";
inline constexpr const char* kMsgAfastamentoPosterior =
    "Funcionário possui afastamento com data superior, favor verificar os afastamentos!";
inline constexpr const char* kMsgGerarNormalAntesComplementar = "Favor gerar a Rescisão Normal antes da Complementar!";
inline constexpr const char* kMsgDesejaContinuar = "Deseja Continuar?";
inline constexpr const char* kMsgTotalDiasAvisoDiferente =
    "O total de dias de Aviso Prévio está diferente do sugerido pelo sistema. Deseja Continuar?";
inline constexpr const char* kMsgIdadeInferior16 = "Funcionário possui idade inferior a 16 anos na Rescisão! Continuar?";
inline constexpr const char* kMsgFGTSRescisorioDia1a9 =
    "Nas rescisões com desligamento entre os dias 1º e 9 do mês,\r\no recolhimento do FGTS referente ao mês "
    "anterior deve seguir o prazo do recolhimento rescisório,\r\nconforme o art. 18 da Lei nº 8.036/1990. "
    "Recomendamos utilizar a opção 'FGTS Rescisório'\r\nno campo 'Recolhimento do FGTS do Mês Anterior' para a "
    "correta geração dos débitos de FGTS.\r\nDeseja alterar?";
inline constexpr const char* kMsgMaisDeUmaMae =
    "Problema no cadastro de dependentes, há mais de um cadastro de Sexo \"Feminino\" e Parentesco \"Pai/Mãe\".";
inline constexpr const char* kMsgSemMae = "Problema no cadastro de dependentes, não existe Mãe cadastrada.";
inline constexpr const char* kMsgCausa13ou14 =
    "Quando a Causa Demissão for 13 ou 14, o Tipo Aviso Prévio tem que ser Ausência/Dispensa";
inline constexpr const char* kMsgTrabalhadoParcialZerado =
    "O campo Tipo Aviso Prévio estando como \"Trabalhado Parcial\", deve ter os dias de Aviso Prévio distribuidos "
    "entre Dias Trabalhados e Indenizado/Reavido. Não é possível continuar com um dos campos zerados.";
inline constexpr const char* kMsgDataRescIncompativel =
    "Data de Rescisão não é compatível com o parâmetro Início da Contagem.\r\nDesejar Verificar?";
inline constexpr const char* kMsgPagamentoSabado =
    "Data de pagamento sugerida é sábado.\r\nSábado é considerado dia útil para fins de pagamento desde que haja "
    "expediente.\r\nNão havendo expediente, a empresa deverá optar por antecipar ou postergar o pagamento para o "
    "primeiro dia útil.\r\nO pagamento fora do prazo sujeita a empresa a uma multa administrativa.\r\nConfirma "
    "esta data?";
inline constexpr const char* kMsgDataPagamentoAlterar = "Data de pagamento deve ser alterada!";
inline constexpr const char* kMsgDataRescisao = "Data de Rescisão ";
inline constexpr const char* kMsgDataPagamento = "Data de pagamento ";
inline constexpr const char* kMsgAlterarDataPagamentoSugerida = "Deseja Alterar a Data de Pagamento Sugerida?";
// kMsgDataRescisao, the termination date, "\r\n", kMsgDataPagamento, the
// payment date, "\r\n\r\n", kMsgAlterarDataPagamentoSugerida.
std::string TextoAlterarDataPagamentoSugerida(fw::TnData dataResc, fw::TnData dataPgtoResc);

// The previous month's FGTS.
inline constexpr const char* kMsgFGTSLimparCompetRescisao =
    "O Funcionário está selecionado para o recolhimento na \r\nSEFIP e GRRF.\r\nÉ necessário LIMPAR O FGTS DA "
    "COMPETÊNCIA DA RESCISÃO,\r\npara recolhimento juntamente com a GRRF.";
inline constexpr const char* kMsgFGTSLimparCompetAnterior =
    "O Funcionário está selecionado para o recolhimento na \r\nSEFIP e GRRF.\r\nÉ necessário LIMPAR O FGTS DA "
    "COMPETÊNCIA ANTERIOR,\r\npara recolhimento juntamente com a GRRF ou \r\nselecionar outra opção de "
    "recolhimento.";
inline constexpr const char* kMsgFGTSJaRecolhidoSefip = "Funcionário já Recolhido na SEFIP";
inline constexpr const char* kMsgFGTSDivergencia =
    "Existe divergência no Recolhimento do FGTS. \r\nA data do Pagamento do SEFIP é SUPERIOR a \r\ndata do "
    "Recolhimento da GRRF. VERIFIQUE!";
inline constexpr const char* kMsgFGTSPrazoGrrf = "ATENÇÃO \r\nO prazo de vencimento da GRRF é ";
inline constexpr const char* kMsgFGTSPrazoMenor = "menor que o";
inline constexpr const char* kMsgFGTSPrazoIgual = "igual ao";
inline constexpr const char* kMsgFGTSVencimentoSefip = " vencimento da SEFIP.";
inline constexpr const char* kMsgFGTSUtilizarOpcao = "DESEJA REALMENTE UTILIZAR ESTA OPÇÃO?";
inline constexpr const char* kMsgFGTSGrrfSuperior =
    "ATENÇÃO \r\nO prazo de Vencimento da GRRF é SUPERIOR AO VENCIMENTO DA SEFIP. \r\nUtilizando esta opção a GRRF "
    "deverá obrigatoriamente ser \r\nrecolhida até o dia 07, Caso contrário o FGTS do mês anterior ESTARÁ FORA DO "
    "PRAZO.\r\nDESEJA REALMENTE UTILIZAR ESTA OPÇÃO?";
inline constexpr const char* kMsgFGTSGrrfSuperiorSemAviso =
    "ATENÇÃO \r\nO prazo de vencimento da GRRF é SUPERIOR AO \r\nVENCIMENTO DA SEFIP. \r\nUtilizando esta opção a "
    "GRRF deverá obrigatoriamente \r\nser recolhida até o dia 07, caso contrário o FGTS do \r\nmês anterior "
    "ESTARÁ FORA DO PRAZO.\r\nDeseja Realmente Utilizar esta Opção";

// The experience contract.
inline constexpr const char* kMsgExpUltimoDia =
    "Funcionário está sendo demitido no último dia do período de experiência. Causa Demissão não está "
    "correta!\r\nConfirma a inclusão desta rescisão?";
inline constexpr const char* kMsgExpUltimoDiaProrrogacao =
    "Funcionário está sendo demitido no último dia da prorogação do contrato de experiência. Causa Demissão não "
    "está correta!\r\nConfirma a inclusão desta rescisão?";
inline constexpr const char* kMsgExpDentro =
    "Funcionário está sendo demitido dentro do período de experiência. Causa Demissão não está "
    "correta!\r\nConfirma a inclusão desta rescisão?";
inline constexpr const char* kMsgExpFora =
    "Funcionário está sendo demitido fora do período de experiência. Causa Demissão não está correta!\r\nConfirma "
    "a inclusão desta rescisão?";

// The leave at a date.
inline constexpr const char* kMsgAfastNaDataAviso = "Funcionário possui afastamento na Data do Aviso Prévio";
inline constexpr const char* kMsgAfastNaDataResc = "Existe afastamento na Data da Rescisão.";
inline constexpr const char* kMsgAfastNaDataAvisoPrevio = "Existe afastamento na Data do Aviso Prévio.";
inline constexpr const char* kMsgAvisoEntreAfastamento =
    "A Data do Aviso Prévio não pode ser entre a Data Afastamento e Termino";

// The collective-agreement payment.
inline constexpr const char* kMsgDissidio1 =
    "Existe uma diferença dissídio com data de pagamento prevista para: Data de pagamento ";
inline constexpr const char* kMsgDissidio2 = "Deseja imprimir junto com o recibo da Rescisão?";

// ---- the leave statements kept by name (this unit registers them) ----

// Company, contract, first and last day of a month: the worker's leaves that
// touch the month, the latest first, with DATAAFAST, DATATERMINO (an open
// leave has no DATATERMINO: the checks read it as still running) and the
// situation's TIPOSIT. The leave a
// termination writes for itself (situation 7) is not one of them.
inline constexpr const char* kSQLAfastamento31 = "Afastamento31";
// Company, contract, a date: the worker's leaves that start after it (the
// termination's own leave left out).
inline constexpr const char* kSQLAfastamento28 = "Afastamento28";

// ---- the order of the checks ----

// Who a check runs for: the instances of the collective processes
// (tnColetivo 0), the single-worker screen (tnIndividual 1) and the
// wizard's save instance (tnColetivoIndividual 2).
struct TnModosChecagem {
  bool coletivo = false, individual = false, coletivoIndividual = false;
  bool Inclui(int tipoColetivo) const {
    return (tipoColetivo == 0 && coletivo) || (tipoColetivo == 1 && individual) ||
           (tipoColetivo == 2 && coletivoIndividual);
  }
};

// How a check ends when it does not pass.
enum class TnDesfechoChecagem {
  Nenhum,          // adjusts the row, never refuses
  Erro,            // EnOperacaoCancelada with the message
  ErroCampo,       // EnField on `campo`
  Pergunta,        // asks; `botaoPara` (an index of the buttons) stops through AbortarRotina
  PerguntaSilenciosa,  // asks; `botaoPara` focuses `campo` and stops silently (Abort)
  PerguntaErro,    // asks; `botaoPara` raises EnField(campo, mensagemErro)
  Varios,          // several texts: its routine says which
};

struct TnChecagemRescisao {
  const char* nome = nullptr;  // the routine or what it looks at
  TnModosChecagem modos{};
  bool somenteInterativo = false;  // only with a screen
  bool somenteRescisaoNormal = false;  // TIPORESCISAO 0 or 1
  TnDesfechoChecagem desfecho = TnDesfechoChecagem::Nenhum;
  const char* campo = nullptr;     // the field it names or focuses; none when null
  const char* mensagem = nullptr;  // its text (the first part when it is built)
  std::vector<const char*> botoes{};  // the question's buttons, in order
  int botaoPara = 1;  // the button that stops
  const char* mensagemErro = nullptr;
};

// Every check of ValidarDado in its order. The first three (enabling flags
// in the HTTP mode, the framework's check, the worker's cursors) and the
// reset of the derived amounts run in every mode; nothing after the reset
// runs in test or import mode or for a reinstatement.
const std::vector<TnChecagemRescisao>& ChecagensRescisao();
// The derived amounts an edit that changes CODIGOSAQUE sets to 0 (and
// FGTSRECOL, which takes "0").
const std::vector<const char*>& CamposZeradosMudancaSaque();

// ---- the cause ----

// What the checks read of a dismissal cause; all 0 (empty) when not found.
struct TnCausaRescisao {
  bool encontrada = false;
  int emiteGRFC = 0, avisoPrevioProp = 0;
  int fimContrAntecFunc1 = 0, fimContrAntecFunc2 = 0, fimContrAntecEmp1 = 0, fimContrAntecEmp2 = 0;
  std::string tipoAfastSefip;
  int codigoMotivoDeslig = 0;
  // "S2" or "S3": the worker's death.
  bool CausaObito() const { return tipoAfastSefip == "S2" || tipoAfastSefip == "S3"; }
};
TnCausaRescisao PegarCausaRescisao(int codigoCausa);

// Whether the code is the cause of a termination by agreement: the first
// cause (by code) whose TIPOAFASTSEFIP is "I5".
bool BuscarCausaAcordo(int codigoCausa);

// ---- the leave at a date ----

// TnAvisoAfast::TipoMensagem.
inline constexpr int kAvisoAfastNenhum = 0, kAvisoAfastErro = 1, kAvisoAfastConfirmacao = 2;
struct TnAvisoAfast {
  int TipoMensagem = kAvisoAfastNenhum;
  std::string Mensagem{};
  bool operator==(const TnAvisoAfast&) const = default;
};

// The leave the test looks at (the first row of "Afastamento31").
struct TnAfastamentoNaData {
  fw::TnData dataAfast, dataTermino;
  std::string tipoSit;
};
// The answer for that leave (none: nothing), the cause being or not a death
// cause, the notice date, the termination date and AVISOPREVIO.
TnAvisoAfast AvaliarAfastamentoNaData(const std::optional<TnAfastamentoNaData>& afastamento, bool causaObito,
                                      fw::TnData dataAviso, fw::TnData dataResc, int avisoPrevio);
// The same, reading the leave of the month of the notice date (AVISOPREVIO 1
// or 4) or of the termination date, and the cause.
TnAvisoAfast FuncionarioEmAfastamentoNaData(int empresa, int contrato, int codigoCausa, fw::TnData dataAviso,
                                            fw::TnData dataResc, int avisoPrevio);
// True when the worker has a leave starting after the date; always false in
// import mode and for a reinstatement.
bool ExisteAfastamentoPosterior(int empresa, int contrato, fw::TnData data, bool importacao, bool reintegracao);

// ---- the experience contract ----

struct TnExperienciaRescisao {
  fw::TnData dataAdm{};
  int diasExp = 0, diasProrrog = 0;  // PegarDadosExperiencia; negatives read 0
  fw::TnData dataResc{};
  int codigoCausa = 0;
  int fimAntecipado = 0;  // TnCausaRescisao::FimAntecipado
  bool importacao = false;
};
// The end of the experience (admission + days − 1) and of its extension.
fw::TnData FimExperiencia(const TnExperienciaRescisao& e);
fw::TnData FimProrrogacaoExperiencia(const TnExperienciaRescisao& e);
// The question the experience contract asks, if any.
std::optional<std::string> PerguntaExperiencia(const TnExperienciaRescisao& e);

// ---- the previous month's FGTS ----

// What the comparison of the previous month's FGTS with its due dates looks at.
struct TnFGTSMesAnterior {
  fw::TnData dataResc;
  int emiteGRFC = 0, tipoRescisao = 0, avisoPrevio = 0, fgtsMesAnt = 0;
  fw::TnData vencimentoSefip;  // v: the previous month's FGTS due date
  fw::TnData diaUtilAposResc;  // u: the working day after the termination
  fw::TnData pagamentoSefip;   // p: the previous month's credit date (zero: not paid)
  bool debitoCompetRescisao = false;      // ExisteDebitoFGTS of the termination month
  bool debitoMesAnterior = false;         // ExisteDebitoFGTS of the previous month
  bool debitoSemQuitarMesAnterior = false;  // ExisteDebitoFGTSSemQuitar of the previous month
};
struct TnDesfechoFGTSMesAnterior {
  enum Tipo { Passa, Erro, Pergunta } tipo = Passa;
  std::string texto{};  // the error or the question ("Sim"/"Não"; "Não" stops on FGTSMESANT)
  std::string erroDepois{};  // raised after a question answered "Sim"; empty for none
  bool operator==(const TnDesfechoFGTSMesAnterior&) const = default;
};
TnDesfechoFGTSMesAnterior AvaliarFGTSMesAnterior(const TnFGTSMesAnterior& f);
// Reads v, u, p and the debts for the contract and acts on the answer:
// raises the error, or asks and stops through AbortarRotina(text,
// "FGTSMESANT") on "Não".
void CompararFGTSMesAnterior(int empresa, int contrato, fw::TnData dataResc, int emiteGRFC, int tipoRescisao,
                             int avisoPrevio, int fgtsMesAnt);

// ---- the collective-agreement payment ----

// For TIPORESCISAO 1 without an agreement chosen: the worker's agreement
// instalment paid on or after the payment date asks whether it goes with
// the termination's receipt; "Sim" answers its CODIGOSINDDISSIDIOEMP, which
// the module puts into the row. Nothing (nullopt) otherwise.
std::optional<int> ValidarDissidio(int empresa, int contrato, int tipoRescisao, int codigoSindDissidioEmp,
                                   fw::TnData dataPgtoResc);

// ---- asking once per save ----

// One save's checks: the module makes one when ValidarDado starts and drops
// it at the end, and calls the experience questions and the leave test
// through it, so that each is asked (and each question shown) once however
// many of the save's steps call it.
class TnValidacaoRescisaoGravacao {
 public:
  // The experience questions (nothing in import or test mode or for a
  // reinstatement); "Não" stops through AbortarRotina(question). Asked on
  // the first call only.
  void ValidarFuncionarioEmExperiencia(const TnExperienciaRescisao& e, bool modoTeste, bool reintegracao);
  // The leave test, run on the first call; later calls answer the same.
  const TnAvisoAfast& FuncionarioEmAfastamentoNaData(int empresa, int contrato, int codigoCausa, fw::TnData dataAviso,
                                                     fw::TnData dataResc, int avisoPrevio);
  // An error answer raises its text (each call). A confirmation asks its
  // text + "\r\n" + kMsgDesejaContinuar when a dialog can be shown ("Não"
  // stops through AbortarRotina) or adds its text to `avisos`, once per save.
  void TratarAfastamento(const TnAvisoAfast& aviso, bool podeMostrarDialogo, std::vector<std::string>& avisos);

  bool ExperienciaValidada() const { return experienciaValidada_; }

 private:
  bool experienciaValidada_ = false;
  std::optional<TnAvisoAfast> afastamento_;
  bool afastamentoConfirmado_ = false;
};

// Asks `texto` with "Sim"/"Não"; "Não" stops through AbortarRotina(texto, campo).
void PerguntarOuAbortar(const std::string& texto, std::string_view campo = {});

}  // namespace corvane

namespace nValidacoesRescisao_U {
void Inicializar();
void Finalizar();
}  // namespace nValidacoesRescisao_U
