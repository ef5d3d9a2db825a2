#include "nValidacoesRescisao_U.h"

#include <algorithm>
#include <array>

#include "platform/bookkeeping/nLogProcessosRescisao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nSQLNomeado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/debts/nVencimentoImposto_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

// FGTS (tax 115, variation 71) and the debt kinds of the previous month's check.
constexpr int kImpostoFGTS = 115, kVariacaoFGTS = 71;
constexpr const char* kTiposDebitoFGTS = "1;2";

constexpr const char* kTextoAfastamento31 =
    "SELECT A.DATAAFAST, A.DATATERMINO, S.TIPOSIT FROM AFASTAMENTO A "
    "JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT "
    "WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND A.CODIGOSIT <> 7 AND A.DATAAFAST <= :DATAFINAL "
    "AND (A.DATATERMINO IS NULL OR A.DATATERMINO >= :DATAINICIAL) "
    "ORDER BY A.DATAAFAST DESC, A.SEQ DESC";
constexpr const char* kTextoAfastamento28 =
    "SELECT A.DATAAFAST FROM AFASTAMENTO A "
    "WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND A.CODIGOSIT <> 7 AND A.DATAAFAST > :DATA";

constexpr const char* kSQLDissidio =
    "SELECT P.CODIGOSINDDISSIDIOEMP, P.PAGTO FROM SINDDISSIDIOCALCULOPARC P "
    "JOIN PERIODOCALCULO C ON C.CODIGOEMPRESA = P.CODIGOEMPRESA "
    "AND C.CODIGOSINDDISSIDIOEMP = P.CODIGOSINDDISSIDIOEMP AND C.CODIGOTIPOCALC = 7 "
    "WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "AND P.PAGTO >= :PAGTO ORDER BY P.PAGTO, P.CODIGOSINDDISSIDIOEMP";

bool Entre(TnData d, TnData de, TnData ate) { return de <= d && d <= ate; }

int InteiroDe(const TnClientDataSet& ds, const char* campo) {
  const auto& f = ds.FieldByName(campo);
  if (f.EhNulo()) return 0;
  return InteiroDeTextoOuZero(ApararEspacos(f.ComoString()));
}

// A leave without an end still runs.
TnData FimDoAfastamento(const TnField& termino) {
  return termino.EhNulo() ? TnData::DeAnoMesDia(9999, 12, 31) : termino.ComoData();
}

}  // namespace

std::string TextoAlterarDataPagamentoSugerida(TnData dataResc, TnData dataPgtoResc) {
  return std::string(kMsgDataRescisao) + dataResc.ParaTextoBR() + "\r\n" + kMsgDataPagamento +
         dataPgtoResc.ParaTextoBR() + "\r\n" + "\r\n" + kMsgAlterarDataPagamentoSugerida;
}

// ---- the order of the checks ----

const std::vector<TnChecagemRescisao>& ChecagensRescisao() {
  using D = TnDesfechoChecagem;
  constexpr TnModosChecagem kTodos{true, true, true};
  constexpr TnModosChecagem kIndividuais{false, true, true};
  constexpr TnModosChecagem kIndividual{false, true, false};
  constexpr TnModosChecagem kColetivoEIndividual{true, true, false};
  static const std::vector<TnChecagemRescisao> checagens = {
      {.nome = "AjustarCamposAvisoPrevio", .modos = kTodos},
      {.nome = "ValidarDado (framework)", .modos = kTodos, .desfecho = D::Varios},
      {.nome = "ConfiguraFuncionario", .modos = kTodos},
      {.nome = "ValidarAcaoUsuarioRuv", .modos = kTodos, .desfecho = D::Erro},
      {.nome = "CamposZeradosMudancaSaque", .modos = kTodos},
      {.nome = "Causa99", .modos = kIndividuais, .desfecho = D::Erro, .mensagem = kMsgCausa99},
      {.nome = "DataAdmissao", .modos = kIndividuais, .somenteRescisaoNormal = true, .desfecho = D::ErroCampo,
       .campo = "DATARESC", .mensagem = kMsgDemitirNaoAdmitido},
      {.nome = "ValidarFuncionarioEmExperiencia", .modos = kIndividuais, .somenteRescisaoNormal = true,
       .desfecho = D::Pergunta, .mensagem = kMsgExpDentro, .botoes = {kBotaoSim, kBotaoNao}},
      {.nome = "ExisteAfastamentoPosterior", .modos = kIndividuais, .somenteRescisaoNormal = true,
       .desfecho = D::Erro, .mensagem = kMsgAfastamentoPosterior},
      {.nome = "FuncionarioEmAfastamentoNaData", .modos = kIndividuais, .somenteRescisaoNormal = true,
       .desfecho = D::Erro},
      {.nome = "RescisaoNormalAntesComplementar", .modos = kIndividual, .desfecho = D::Erro,
       .mensagem = kMsgGerarNormalAntesComplementar},
      {.nome = "ConfirmarAfastamento", .modos = kIndividual, .somenteRescisaoNormal = true,
       .desfecho = D::Pergunta, .mensagem = kMsgDesejaContinuar, .botoes = {kBotaoSim, kBotaoNao}},
      {.nome = "TotalDiasAvisoPrevio", .modos = kIndividual, .somenteRescisaoNormal = true,
       .desfecho = D::PerguntaSilenciosa, .campo = "DIASAVISOTRAB;DIASAVINDEN;DIASAVREAV",
       .mensagem = kMsgTotalDiasAvisoDiferente, .botoes = {kBotaoSim, kBotaoNao}},
      {.nome = "Idade16Anos", .modos = kIndividual, .somenteRescisaoNormal = true, .desfecho = D::Pergunta,
       .mensagem = kMsgIdadeInferior16, .botoes = {kBotaoSim, kBotaoNao}},
      {.nome = "LimparDataAvisoPrevio", .modos = kIndividual, .somenteInterativo = true, .campo = "DATAAVPREVIO"},
      {.nome = "FGTSRescisorioDia1a9", .modos = kIndividual, .somenteInterativo = true, .desfecho = D::Pergunta,
       .campo = "FGTSMESANT", .mensagem = kMsgFGTSRescisorioDia1a9, .botoes = {kBotaoSim, kBotaoNao}, .botaoPara = 0},
      {.nome = "CompararFGTSMesAnterior", .modos = kIndividual, .somenteInterativo = true, .desfecho = D::Varios,
       .campo = "FGTSMESANT"},
      {.nome = "PegarNumMaesCadastradas", .modos = kIndividuais, .desfecho = D::Erro, .mensagem = kMsgSemMae},
      {.nome = "VerificarVigenciaMotivoESocial", .modos = kColetivoEIndividual, .desfecho = D::Erro},
      {.nome = "Causa13ou14", .modos = kColetivoEIndividual, .desfecho = D::Erro, .mensagem = kMsgCausa13ou14},
      {.nome = "TrabalhadoParcial", .modos = kColetivoEIndividual, .desfecho = D::ErroCampo, .campo = "DIASAVISOTRAB",
       .mensagem = kMsgTrabalhadoParcialZerado},
      {.nome = "InicioContagem", .modos = kColetivoEIndividual, .desfecho = D::Pergunta, .campo = "INICIOCONTAGEM",
       .mensagem = kMsgDataRescIncompativel, .botoes = {kBotaoSim, kBotaoNao}, .botaoPara = 0},
      {.nome = "PagamentoSabado", .modos = kColetivoEIndividual, .desfecho = D::PerguntaErro, .campo = "DATAPGTORESC",
       .mensagem = kMsgPagamentoSabado, .botoes = {kBotaoSim, kBotaoNao}, .mensagemErro = kMsgDataPagamentoAlterar},
      {.nome = "DataPagamentoSugerida", .modos = kColetivoEIndividual, .somenteRescisaoNormal = true,
       .desfecho = D::Pergunta, .campo = "DATAPGTORESC", .mensagem = kMsgAlterarDataPagamentoSugerida,
       .botoes = {kBotaoAlterar, kBotaoNaoAlterar}, .botaoPara = 0},
      {.nome = "ValidarDissidio", .modos = kColetivoEIndividual, .somenteRescisaoNormal = true,
       .mensagem = kMsgDissidio2, .botoes = {kBotaoSim, kBotaoNao}, .botaoPara = -1},
  };
  return checagens;
}

const std::vector<const char*>& CamposZeradosMudancaSaque() {
  static const std::vector<const char*> campos = {
      "REMMESANT",     "REMMESANT13",     "VALORMESANT",   "REMMESANTRECOL",  "REMMESANT13RECOL", "VALORMESANTRECOL",
      "REMMES",        "REMMES13",        "VALORMES",      "REMMESRECOL",     "REMMES13RECOL",    "VALORMESRECOL",
      "REMINDEN",      "REMINDEN13",      "VALORINDEN",    "REMINDENRECOL",   "REMINDEN13RECOL",  "VALORINDENRECOL",
      "REMMULTA",      "VALORMULTA",      "REMMULTARECOL", "VALORMULTARECOL", "BASEINSS",         "VALORINSS",
      "DEDUCAO",       "SALFAMILIA",      "AVOSFERIASPROP", "AVOSFERIASIND",  "REMUNRESCISAO",    "AVOS13PROP"};
  return campos;
}

// ---- the cause ----

TnCausaRescisao PegarCausaRescisao(int codigoCausa) {
  TnCausaRescisao causa;
  const auto ds = ExecutarSQL(
      "SELECT EMITEGRFC, AVISOPREVIOPROP, FIMCONTRANTECFUNC1, FIMCONTRANTECFUNC2, FIMCONTRANTECEMP1, "
      "FIMCONTRANTECEMP2, TIPOAFASTSEFIP, CODIGOMOTIVODESLIG FROM CAUSADEMISSAO WHERE CODIGOCAUSA = :CODIGOCAUSA",
      {{"CODIGOCAUSA", codigoCausa}}, 1);
  if (ds->IsEmpty()) return causa;
  causa.encontrada = true;
  causa.emiteGRFC = InteiroDe(*ds, "EMITEGRFC");
  causa.avisoPrevioProp = InteiroDe(*ds, "AVISOPREVIOPROP");
  causa.fimContrAntecFunc1 = InteiroDe(*ds, "FIMCONTRANTECFUNC1");
  causa.fimContrAntecFunc2 = InteiroDe(*ds, "FIMCONTRANTECFUNC2");
  causa.fimContrAntecEmp1 = InteiroDe(*ds, "FIMCONTRANTECEMP1");
  causa.fimContrAntecEmp2 = InteiroDe(*ds, "FIMCONTRANTECEMP2");
  const auto& sefip = ds->FieldByName("TIPOAFASTSEFIP");
  causa.tipoAfastSefip = sefip.EhNulo() ? std::string() : std::string(ApararEspacos(sefip.ComoString()));
  causa.codigoMotivoDeslig = InteiroDe(*ds, "CODIGOMOTIVODESLIG");
  return causa;
}

bool BuscarCausaAcordo(int codigoCausa) {
  const TnValor acordo = PegarValorCampo("CAUSADEMISSAO", "MIN(CODIGOCAUSA)", "TIPOAFASTSEFIP = :T", {{"T", "I5"}});
  return !acordo.EhNulo() && acordo.ComoInteger() == codigoCausa;
}

// ---- the leave at a date ----

TnAvisoAfast AvaliarAfastamentoNaData(const std::optional<TnAfastamentoNaData>& afastamento, bool causaObito,
                                      TnData dataAviso, TnData dataResc, int avisoPrevio) {
  if (!afastamento) return {};
  const TnData a = afastamento->dataAfast, t = afastamento->dataTermino;
  const std::string& sit = afastamento->tipoSit;
  if (a < t && Entre(dataAviso, a, t))
    return {causaObito ? kAvisoAfastConfirmacao : kAvisoAfastErro, kMsgAfastNaDataAviso};
  if (Entre(dataResc, a, t) && sit == "02")
    return {causaObito && a < t ? kAvisoAfastConfirmacao : kAvisoAfastErro, kMsgAfastNaDataResc};
  switch (avisoPrevio) {
    case 3:
      if (t == dataResc) return {kAvisoAfastConfirmacao, kMsgAfastNaDataResc};
      if (a > dataResc) return {kAvisoAfastErro, kMsgAfastamentoPosterior};
      return {};
    case 2:
      if (t == dataResc) return {kAvisoAfastConfirmacao, kMsgAfastNaDataResc};
      if (t > dataResc) return {kAvisoAfastErro, kMsgAfastamentoPosterior};
      return {};
    case 1:
    case 4: {
      if (a == t && t == dataAviso) {
        static constexpr std::array<const char*, 7> kImpedem = {"02", "03", "04", "06", "14", "26", "37"};
        const bool impede = std::find(kImpedem.begin(), kImpedem.end(), sit) != kImpedem.end();
        return {impede ? kAvisoAfastErro : kAvisoAfastConfirmacao, kMsgAfastNaDataAvisoPrevio};
      }
      if (t == dataResc) return {kAvisoAfastConfirmacao, kMsgAfastNaDataResc};
      if (a < t && Entre(dataAviso, a, t)) return {kAvisoAfastErro, kMsgAvisoEntreAfastamento};
      if (t > dataResc) return {kAvisoAfastErro, kMsgAfastamentoPosterior};
      return {};
    }
    default:
      return {};
  }
}

TnAvisoAfast FuncionarioEmAfastamentoNaData(int empresa, int contrato, int codigoCausa, TnData dataAviso,
                                            TnData dataResc, int avisoPrevio) {
  const TnData x = (avisoPrevio == 1 || avisoPrevio == 4) ? dataAviso : dataResc;
  if (x.EhZero()) return {};
  const auto ds = ExecutarSQL(kSQLAfastamento31, {{"CODIGOEMPRESA", empresa},
                                                  {"CODIGOFUNCCONTR", contrato},
                                                  {"DATAINICIAL", x.InicioDoMes()},
                                                  {"DATAFINAL", x.FimDoMes()}});
  if (ds->IsEmpty()) return {};
  ds->First();
  TnAfastamentoNaData afastamento;
  afastamento.dataAfast = ds->FieldByName("DATAAFAST").ComoData();
  afastamento.dataTermino = FimDoAfastamento(ds->FieldByName("DATATERMINO"));
  const auto& sit = ds->FieldByName("TIPOSIT");
  afastamento.tipoSit = sit.EhNulo() ? std::string() : std::string(ApararEspacos(sit.ComoString()));
  return AvaliarAfastamentoNaData(afastamento, PegarCausaRescisao(codigoCausa).CausaObito(), dataAviso, dataResc,
                                  avisoPrevio);
}

bool ExisteAfastamentoPosterior(int empresa, int contrato, TnData data, bool importacao, bool reintegracao) {
  if (importacao || reintegracao || data.EhZero()) return false;
  const auto ds =
      ExecutarSQL(kSQLAfastamento28, {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}, {"DATA", data}}, 1);
  return !ds->IsEmpty();
}

// ---- the experience contract ----

TnData FimExperiencia(const TnExperienciaRescisao& e) {
  return e.dataAdm.SomarDias(std::max(e.diasExp, 0) - 1);
}

TnData FimProrrogacaoExperiencia(const TnExperienciaRescisao& e) {
  return FimExperiencia(e).SomarDias(std::max(e.diasProrrog, 0));
}

std::optional<std::string> PerguntaExperiencia(const TnExperienciaRescisao& e) {
  const TnData fimExp = FimExperiencia(e), fimProrrog = FimProrrogacaoExperiencia(e);
  // Ended on its last day by the end of the experience contract itself.
  constexpr int kCausaFimExperiencia = 12;
  if ((e.dataResc == fimExp || e.dataResc == fimProrrog) && e.codigoCausa == kCausaFimExperiencia) return {};
  if (e.dataResc == fimExp) return std::string(kMsgExpUltimoDia);
  if (e.dataResc == fimProrrog) return std::string(kMsgExpUltimoDiaProrrogacao);
  if (e.importacao) return {};
  if (e.dataResc < fimProrrog && e.fimAntecipado == 0) return std::string(kMsgExpDentro);
  if (e.dataResc > fimProrrog && e.fimAntecipado > 0) return std::string(kMsgExpFora);
  return {};
}

// ---- the previous month's FGTS ----

TnDesfechoFGTSMesAnterior AvaliarFGTSMesAnterior(const TnFGTSMesAnterior& f) {
  using R = TnDesfechoFGTSMesAnterior;
  const int dia = f.dataResc.Dia();
  if (f.emiteGRFC != 1 || f.tipoRescisao != 1) return {};
  const TnData v = f.vencimentoSefip, u = f.diaUtilAposResc, p = f.pagamentoSefip;
  const bool pago = !p.EhZero();
  if (dia >= 7) {
    if (f.debitoCompetRescisao) return {R::Erro, kMsgFGTSLimparCompetRescisao};
    if (f.fgtsMesAnt == 2 && f.debitoMesAnterior) return {R::Erro, kMsgFGTSLimparCompetAnterior};
    return {};
  }
  if (f.avisoPrevio == 1) {
    if (v >= u) {
      if (f.fgtsMesAnt == 2 && f.debitoSemQuitarMesAnterior) return {R::Erro, kMsgFGTSLimparCompetAnterior};
      if (f.fgtsMesAnt == 2 && pago && u >= p) return {R::Erro, kMsgFGTSJaRecolhidoSefip};
      if (pago && p > u) return {R::Erro, kMsgFGTSDivergencia};
      if (f.fgtsMesAnt == 1)
        return {R::Pergunta, std::string(kMsgFGTSPrazoGrrf) + (v > u ? kMsgFGTSPrazoMenor : kMsgFGTSPrazoIgual) +
                                 kMsgFGTSVencimentoSefip + "\r\n" + kMsgFGTSUtilizarOpcao};
    } else if (f.fgtsMesAnt == 2) {
      if (f.debitoSemQuitarMesAnterior) return {R::Erro, kMsgFGTSLimparCompetAnterior};
      return {R::Pergunta, kMsgFGTSGrrfSuperior, pago && p < u ? kMsgFGTSDivergencia : ""};
    }
    if (pago && p < u && f.fgtsMesAnt == 2) return {R::Erro, kMsgFGTSDivergencia};
    return {};
  }
  if (f.fgtsMesAnt == 2) {
    if (f.debitoMesAnterior) return {R::Erro, kMsgFGTSLimparCompetAnterior};
    return {R::Pergunta, kMsgFGTSGrrfSuperiorSemAviso};
  }
  return {};
}

void CompararFGTSMesAnterior(int empresa, int contrato, TnData dataResc, int emiteGRFC, int tipoRescisao,
                             int avisoPrevio, int fgtsMesAnt) {
  if (dataResc.EhZero() || emiteGRFC != 1 || tipoRescisao != 1) return;
  const int feriados = payroll::PegarTabelaFeriado(empresa, contrato, dataResc);
  const TnData fimMesAnterior = dataResc.InicioDoMes().SomarDias(-1);
  const TnData mesAnterior = fimMesAnterior.InicioDoMes(), mesRescisao = dataResc.InicioDoMes();

  TnFGTSMesAnterior f;
  f.dataResc = dataResc;
  f.emiteGRFC = emiteGRFC;
  f.tipoRescisao = tipoRescisao;
  f.avisoPrevio = avisoPrevio;
  f.fgtsMesAnt = fgtsMesAnt;
  f.vencimentoSefip = VerificarVencimentoImposto(
      CalcularDataVencimento(feriados, kImpostoFGTS, kVariacaoFGTS, fimMesAnterior, false, 1), fimMesAnterior,
      kImpostoFGTS, kVariacaoFGTS, feriados, 0);
  f.diaUtilAposResc = PegarDiaUtil(dataResc.SomarDias(1), false, feriados, false, 1);
  if (dataResc.Dia() >= 7) {
    f.debitoCompetRescisao = payroll::ExisteDebitoFGTS(empresa, contrato, kTiposDebitoFGTS, mesRescisao);
  } else {
    f.pagamentoSefip = payroll::PegarDataPagtoCredFGTS(empresa, contrato, kTiposDebitoFGTS, mesAnterior);
    f.debitoSemQuitarMesAnterior = payroll::ExisteDebitoFGTSSemQuitar(empresa, contrato, kTiposDebitoFGTS, mesAnterior);
  }
  f.debitoMesAnterior = payroll::ExisteDebitoFGTS(empresa, contrato, kTiposDebitoFGTS, mesAnterior);

  const auto desfecho = AvaliarFGTSMesAnterior(f);
  if (desfecho.tipo == TnDesfechoFGTSMesAnterior::Erro) CancelarOperacao(desfecho.texto);
  if (desfecho.tipo != TnDesfechoFGTSMesAnterior::Pergunta) return;
  PerguntarOuAbortar(desfecho.texto, "FGTSMESANT");
  if (!desfecho.erroDepois.empty()) CancelarOperacao(desfecho.erroDepois);
}

// ---- the collective-agreement payment ----

std::optional<int> ValidarDissidio(int empresa, int contrato, int tipoRescisao, int codigoSindDissidioEmp,
                                   TnData dataPgtoResc) {
  if (tipoRescisao != 1 || codigoSindDissidioEmp != 0 || dataPgtoResc.EhZero()) return {};
  const auto ds = ExecutarSQL(
      kSQLDissidio, {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}, {"PAGTO", dataPgtoResc}}, 1);
  if (ds->IsEmpty()) return {};
  ds->First();
  const std::string texto = std::string(kMsgDissidio1) + ds->FieldByName("PAGTO").ComoData().ParaTextoBR() +
                            "\r\n" + "\r\n" + kMsgDissidio2;
  if (nMessageDlg(texto, TnTipoDialogo::Confirmacao, {kBotaoSim, kBotaoNao}) != 0) return {};
  return ds->FieldByName("CODIGOSINDDISSIDIOEMP").ComoInteger();
}

// ---- asking once per save ----

void PerguntarOuAbortar(const std::string& texto, std::string_view campo) {
  if (nMessageDlg(texto, TnTipoDialogo::Confirmacao, {kBotaoSim, kBotaoNao}) != 0) AbortarRotina(texto, campo);
}

void TnValidacaoRescisaoGravacao::ValidarFuncionarioEmExperiencia(const TnExperienciaRescisao& e, bool modoTeste,
                                                                 bool reintegracao) {
  if (experienciaValidada_) return;
  experienciaValidada_ = true;
  if (e.importacao || modoTeste || reintegracao) return;
  if (const auto pergunta = PerguntaExperiencia(e)) PerguntarOuAbortar(*pergunta);
}

const TnAvisoAfast& TnValidacaoRescisaoGravacao::FuncionarioEmAfastamentoNaData(int empresa, int contrato,
                                                                                int codigoCausa, TnData dataAviso,
                                                                                TnData dataResc, int avisoPrevio) {
  if (!afastamento_)
    afastamento_ = corvane::FuncionarioEmAfastamentoNaData(empresa, contrato, codigoCausa, dataAviso, dataResc,
                                                            avisoPrevio);
  return *afastamento_;
}

void TnValidacaoRescisaoGravacao::TratarAfastamento(const TnAvisoAfast& aviso, bool podeMostrarDialogo,
                                                   std::vector<std::string>& avisos) {
  if (aviso.TipoMensagem == kAvisoAfastErro) CancelarOperacao(aviso.Mensagem);
  if (aviso.TipoMensagem != kAvisoAfastConfirmacao || afastamentoConfirmado_) return;
  afastamentoConfirmado_ = true;
  if (!podeMostrarDialogo) {
    avisos.push_back(aviso.Mensagem);
    return;
  }
  const std::string pergunta = aviso.Mensagem + "\r\n" + kMsgDesejaContinuar;
  if (nMessageDlg(pergunta, TnTipoDialogo::Confirmacao, {kBotaoSim, kBotaoNao}) != 0)
    AbortarRotina(aviso.Mensagem);
}

}  // namespace corvane

namespace nValidacoesRescisao_U {

void Inicializar() {
  fw::RegistrarSQL(corvane::kSQLAfastamento31, corvane::kTextoAfastamento31);
  fw::RegistrarSQL(corvane::kSQLAfastamento28, corvane::kTextoAfastamento28);
}

void Finalizar() {
  fw::RemoverSQL(corvane::kSQLAfastamento28);
  fw::RemoverSQL(corvane::kSQLAfastamento31);
}

}  // namespace nValidacoesRescisao_U
