// The leave's checks (nChecagensAfastamento_U.h).
#include <string>
#include <string_view>
#include <vector>

#include "nChecagensAfastamento_U.h"
#include "nRuvDMAfastamento_U.h"
#include "nCamposAfastamento_U.h"
#include "nESocialAfastamento_U.h"
#include "nRuvSQLAfastamentos_U.h"
#include "platform/bookkeeping/nAfastamentoeSocial_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/bookkeeping/nUtilCompatibMotivoAfastComCategTrab_U.h"
#include "platform/framework/interface/nConfirmacao_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nAfastamentoFolha_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"
#include "platform/payroll/rules/nFolhaForaTavirel_U.h"
#include "platform/payroll/rules/nRegrasChecagemRescisao_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"
#include "platform/payroll/rules/nSingletonCursorSituacao_U.h"
#include "platform/payroll/engine/nValidaDataEscala_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kMsgLancamentoCancelado = "Lançamento cancelado pelo usuário!";
constexpr const char* kMsgConflitoPeriodo = "Período Informado Conflita com um Período já Existente!";
constexpr const char* kMsgAfastamentoMaiorTermino = "Data do Afastamento não pode ser maior que Data do Término!";
constexpr const char* kMsgPeriodoMuitoLongo =
    "Período de afastamento muito longo (estouro de campos) informe uma data de término menor!";
// A leave's days are kept in 16-bit counts: from this length on they overflow.
constexpr int kDiasAfastamentoEstouro = 32767;

using Tipo = TnTipoSituacao;

bool TipoEmChecagem(Tipo t, std::initializer_list<Tipo> tipos) { return TnTipoSituacaoEnum::EstaNoArray(t, tipos); }

// Absences and suspensions, and the enumeration's two members after "99"
// that no situation code offers, taken as absences.
bool EhFaltaOuSuspensao(Tipo t) { return TipoEmChecagem(t, {Tipo::ts27, Tipo::ts99, Tipo::tsReservado1, Tipo::tsReservado2}); }

TnData DataDoCampo(const TnField& f) { return f.EhNulo() ? TnData() : f.ComoData(); }

std::string_view SemEspacosFinais(std::string_view texto) {
  while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.remove_suffix(1);
  return texto;
}

// Inclusive; a range without its upper bound contains nothing.
bool Dentro(TnData d, TnData de, TnData ate) { return !d.EhZero() && !ate.EhZero() && d >= de && d <= ate; }

int SituacaoPerdeFerias(int codigoSit) {
  const TnValor v = PegarValorSituacao(codigoSit, "PERDEFERIAS");
  if (v.EhNulo()) return 0;
  try {
    return v.ComoInteger();
  } catch (const std::exception&) {
    return 0;
  }
}

TnData Dia(int dia, int mes, int ano) { return TnData::DeAnoMesDia(ano, mes, dia); }

}  // namespace

TnData TnChecagensAfastamento::DataAdmissao() const {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  return payroll::PegarDataAdmFunc(InteiroDaLinha(ds, "CODIGOEMPRESA"), InteiroDaLinha(ds, "CODIGOFUNCCONTR"));
}

// ---------------------------------------------------------------- deletion

void TnChecagensAfastamento::ConfirmarExclusao() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const Tipo t = dm_.PegaTipoSit();
  if (dm_.FuncionarioDemitido()) {
    if (t == Tipo::ts07) {
      const std::string texto =
          "Afastamento vinculado ao cadastro da rescisão. Para excluir este afastamento é necessário excluir a "
          "rescisão.";
      if (EhHttp() || EhHttpExe()) throw EDatabaseError(texto);
      if (ITnInterlocutor* interlocutor = InterlocutorAtual()) interlocutor->Mostrar(texto, TnTipoDialogo::Erro);
      Abort();
    }
    ConfirmarOuCancelar("Atenção! Funcionário demitido.\rPara evitar divergências recomendamos que a rescisão seja "
                        "recalculada após a exclusão do afastamento.\rConfirma a exclusão do afastamento?",
                        true);
  }
  if (t == Tipo::ts02)
    ConfirmarOuCancelar("Afastamentos Atenção, Afastamento de Férias! Deseja excluir mesmo assim?", true);
  else if (TipoEmChecagem(t, {Tipo::ts09, Tipo::ts27}))
    ConfirmarOuCancelar("Afastamentos Atenção, Afastamento de Licença Remunerada referente Férias Coletivas! "
                        "Deseja excluir mesmo assim?",
                        true);
  FTipoSit = t;
  dm_.VerificarPeriodoAquisDaLinha();
  FPerdeFeriasSit = SituacaoPerdeFerias(InteiroDaLinha(ds, "CODIGOSIT"));
}

// ---------------------------------------------------------------- posting

void TnChecagensAfastamento::ChecarLancamento() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const int empresa = InteiroDaLinha(ds, "CODIGOEMPRESA"), contrato = InteiroDaLinha(ds, "CODIGOFUNCCONTR");
  const int codigoSit = InteiroDaLinha(ds, "CODIGOSIT");
  const TnData inicio = DataDoCampo(ds.FieldByName("DATAAFAST"));

  FTipoSit = dm_.PegaTipoSit();
  const Tipo t = FTipoSit;
  if (t == Tipo::ts01) throw EnField("CODIGOSIT", "Não pode gerar o afastamento com esta Situação!");
  if (TipoEmChecagem(t, {Tipo::ts02, Tipo::ts07})) throw EnField("CODIGOSIT", "Não pode alterar o afastamento com esta Situação!");
  if (t == Tipo::ts09 && SemEspacosFinais(ds.FieldByName("OBSERV").ComoString()) == "Férias Coletivas")
    throw EnField("CODIGOSIT", "Não pode alterar o afastamento de Licença Remunerada referente Férias Coletivas!");
  if (TipoEmChecagem(t, {Tipo::ts27, Tipo::ts99})) {
    if (dm_.FaltaDataTermino())
      throw EnField("DATATERMINO", "Data de Término não pode ser vazia nas Faltas e Suspensões!");
    if (dm_.FaltaDataPrevTermino())
      throw EnField("DATAPREVTERMINO", "Data de Previsão de Término não pode ser vazia nas Faltas e Suspensões!");
  }

  FPerdeFeriasSit = SituacaoPerdeFerias(codigoSit);
  if (FPerdeFeriasSit == 3 || TipoEmChecagem(t, {Tipo::ts06, Tipo::ts14, Tipo::ts18, Tipo::ts26, Tipo::ts28})) {
    if (dm_.FaltaDataTermino()) throw EnField("DATATERMINO", kMsgTerminoInformado);
    if (dm_.FaltaDataPrevTermino()) throw EnField("DATAPREVTERMINO", kMsgPrevTerminoInformado);
  }

  const TnData admissao = DataAdmissao();
  if (!admissao.EhZero() && !inicio.EhZero() && inicio < admissao)
    throw EnField("DATAAFAST", "Data do afastamento tem que ser maior que a data de admissão!");

  const TnValor seq = ds.FieldByName("SEQ").Valor();
  auto sobrepostos = ExecutarSQL(TnRuvSQLAfastamentos::SQLGetAfastamento05(),
                                 TnValores{TnValor(empresa), TnValor(contrato), TnValor(inicio),
                                           DataTerminoSobreposicao(dm_.PegarDataTermino()), seq},
                                 1);
  if (!sobrepostos->IsEmpty()) throw EnField("DATAAFAST", kMsgConflitoPeriodo);

  // A leave may start on the day an earlier one ends, after that one's hours.
  auto anteriores = ExecutarSQL(TnRuvSQLAfastamentos::SQLGetAfastamento06(),
                                TnValores{TnValor(empresa), TnValor(contrato), TnValor(inicio)}, 1);
  if (!anteriores->IsEmpty()) {
    const TnClientDataSet& anterior = *anteriores;
    const TnField& horas = anterior.FieldByName("QTDEHORAFALTA");
    if (!horas.EhNulo() && horas.ComoInt64() > 0) throw EnField("HORAAFAST", kMsgConflitoPeriodo);
    const TnField& hora = ds.FieldByName("HORAAFAST");
    const TnField& fimAnterior = anterior.FieldByName("HORATERMINO");
    if (!hora.EhNulo() && !fimAnterior.EhNulo() && hora.ComoInt64() < fimAnterior.ComoInt64())
      throw EnField("HORAAFAST", kMsgConflitoPeriodo);
  }

  if (!dm_.Importacao() && !ds.FieldByName("DATAINICIALESTABIL").EhNulo()) {
    const TnData inicioEstabil = DataDoCampo(ds.FieldByName("DATAINICIALESTABIL"));
    const TnData fimEstabil = DataDoCampo(ds.FieldByName("DATAFINALESTABIL"));
    auto estaveis = ExecutarSQL(kSQLFuncEstabil06,
                                TnValores{TnValor(empresa), TnValor(contrato),
                                          TnValor(fimEstabil.EhZero() ? inicioEstabil : fimEstabil),
                                          TnValor(inicioEstabil), TnValor(inicio), seq},
                                1);
    if (!estaveis->IsEmpty()) throw EnField("DATAINICIALESTABIL", "Funcionário já está estável neste Período!");
    if (!fimEstabil.EhZero() && inicioEstabil > fimEstabil) throw EnField("DATAINICIALESTABIL", kMsgConflitoPeriodo);
    if (InteiroDaLinha(ds, "CODIGOESTABIL") < 1) throw EnField("CODIGOESTABIL", "Código da Estabilidade Inválido!");
    if (InteiroDaLinha(ds, "CODIGOMOTIVO") < 1) throw EnField("CODIGOMOTIVO", "Código do Motivo Inválido!");
  }

  if (!EhHttp() && !EhHttpExe() && !EhCloud()) dm_.VerificarPeriodoAquisDaLinha();

  if (!dm_.EstadoCampo("PERDEVALETRANSP").enabled) {
    ds.FieldByName("PERDEVALETRANSP").DefinirValor(TnValor("0"));
    ds.FieldByName("QTDEVALETRANSP").DefinirValor(TnValor(0));
  }

  dm_.Campos().AtualizarDiasAfast();
  dm_.ESocial().AtualizarEnviouAfastamentoeSocial();
  dm_.ESocial().AtualizarStatusEnvioeSocial();
}

// ---------------------------------------------------------------- validation

void TnChecagensAfastamento::ValidarLinha() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const Tipo t = dm_.PegaTipoSit();
  const int empresa = InteiroDaLinha(ds, "CODIGOEMPRESA"), contrato = InteiroDaLinha(ds, "CODIGOFUNCCONTR");
  const TnData inicio = DataDoCampo(ds.FieldByName("DATAAFAST"));
  const TnData termino = DataDoCampo(ds.FieldByName("DATATERMINO"));
  const TnData previsao = DataDoCampo(ds.FieldByName("DATAPREVTERMINO"));
  const std::string flag = ds.FieldByName("ENVIARDATATERMINOESOCIAL").ComoString();
  const bool inserindo = ds.State() == TnDataSetState::dsInsert;

  if (inserindo && GetFilialCfgEventoForaTavirel(empresa, contrato, inicio))
    throw EDatabaseError("Funcionário vinculado a filial configurada com Folha Fora do Tavirel. Verifique!");

  if (TipoEmChecagem(t, {Tipo::ts05, Tipo::ts08, Tipo::ts16, Tipo::ts17, Tipo::ts18, Tipo::ts19, Tipo::ts20, Tipo::ts21})) {
    if (dm_.FaltaDataTermino()) throw EnField("DATATERMINO", kMsgTerminoInformado);
    if (dm_.FaltaDataPrevTermino()) throw EnField("DATAPREVTERMINO", kMsgPrevTerminoInformado);
  }

  if (EhFaltaOuSuspensao(t) && (inserindo || ds.State() == TnDataSetState::dsEdit)) ValidarEscalaDaFalta(t);

  const TnData admissao = DataAdmissao();
  if (inicio.EhZero()) throw EnField("DATAAFAST", "Data do Afastamento não pode ser vazia!");
  if (!admissao.EhZero() && inicio < admissao)
    throw EnField("DATAAFAST", "Data Inicial do Histórico deve ser maior que a data de admissão do funcionário!");

  const auto checarFim = [&](const char* campo, bool falta, TnData fim, const char* antesDoInicio) {
    if (falta) throw EnField(campo, kMsgAfastamentoMaiorTermino);
    if (fim.EhZero()) return;
    if (fim.Dias() - inicio.Dias() >= kDiasAfastamentoEstouro) throw EnField(campo, kMsgPeriodoMuitoLongo);
    if (fim < inicio) throw EnField(campo, antesDoInicio);
  };
  checarFim("DATATERMINO", dm_.FaltaDataTermino(), termino, "Data do Término não pode ser menor que a data do Afastamento!");
  checarFim("DATAPREVTERMINO", dm_.FaltaDataPrevTermino(), previsao,
            "Data de Previsão do Término não pode ser menor que a data do Afastamento!");

  // Stamped after the validation when empty (CarimbarRegistro).
  if (const TnField& origem = ds.FieldByName("ORIGEMDADO"); !origem.EhNulo()) {
    const int o = origem.ComoInteger();
    if (o < 1 || o > 3) throw EnField("ORIGEMDADO", "Origem do Dado Inválida!");
  }

  if (const TnData parto = DataDoCampo(ds.FieldByName("DATAPARTO")); !parto.EhZero()) {
    const auto fora = [&](TnData fim) { return parto < inicio || (!fim.EhZero() && parto > fim); };
    if (flag == "1" && fora(termino))
      throw EnField("DATAPARTO", "Data do Parto não pode ser menor que o Inicio do afastamento e Maior que o Término "
                                 "do Afastamento");
    if (flag == "2" && fora(previsao))
      throw EnField("DATAPARTO", "Data do Parto não pode ser menor que o Inicio do afastamento e Maior que a "
                                 "Previsão de Término do Afastamento");
  }

  const bool prorrogaLicMat = PegarValorExternalVar("gProrrogaLicMat") == "1";
  if (t == Tipo::ts26 && !prorrogaLicMat && !dm_.Importacao())
    throw EnField("CODIGOSITPRORROGALICMAT",
                  "Prorrogação da licença maternidade não está habilitada para esta empresa!");
  if (t == Tipo::ts28 && !prorrogaLicMat)
    throw EnField("CODIGOSITPRORROGALICMAT",
                  "Prorrogação da licença Paternidade não está habilitada para esta empresa!");

  VerificaDatas(true);

  if (dm_.Importacao()) {
    for (const char* campo : {"DATATERMINO", "DATAPREVTERMINO"})
      if (dm_.EstadoCampo(campo).enabled && ds.FieldByName(campo).EhNulo())
        ds.FieldByName(campo).DefinirValor(TnValor(Dia(31, 12, 2100)));
  }

  ValidarMotivoeSocial();
  if (dm_.GerarEstabilidade()) ValidarEstabilidadeSindicato();
  dm_.ESocial().ValidarAlteracaoTerminoS2230();

  const int motivo = TneSocialUtil::PegarAfastamentoeSocial(InteiroDaLinha(ds, "CODIGOSIT"));
  if (!TnUtilCompatibMotivoAfastComCategTrab().ValidarCategeSocial(
          motivo, payroll::PegarCategoriaeSocialFunc(empresa, contrato), inicio))
    throw EnField("CODIGOSIT", "O Motivo do Afastamento do eSocial é incompatível com a categoria do eSocial do "
                               "funcionário.");

  if (TipoEmChecagem(t, {Tipo::ts47, Tipo::ts48}) && inicio >= Dia(1, 7, 2020))
    ConfirmarOuCancelar("A utilização desta situação encerrou sua vigência em 30/06/2020\r\nDeseja Continuar?",
                        kMsgLancamentoCancelado);

  if (const TnData fim = dm_.PegarDataTermino(); !fim.EhZero())
    TneSocialUtil::ValidarPeriodoApuracaoeSocial(dm_.Contexto().Conexao(), empresa, fim, kIndApuracaoMensal,
                                                 TnPeriodoFechado::Recusar);

  if (EhCloud() && t == Tipo::ts10) ds.FieldByName("DIASLICMEDICA").DefinirValor(TnValor(0));

  dm_.ESocial().ValidarEnvioTerminoProcessado();
  dm_.ESocial().AjustarStatusEnvioEdicao();

  constexpr int kMotivoProrrogacaoZika = 43, kProrrogacaoZika = 6;
  if (motivo == kMotivoProrrogacaoZika && InteiroDaLinha(ds, "TIPOPRORROG") != kProrrogacaoZika)
    throw EnField("TIPOPRORROG",
                  "Para prorrogação de licença maternidade Zika, utilize a opção Prorrogação Licença Maternidade Zika.");
}

// Absences and suspensions: the ends against the admission, then the days
// the schedule gives off asked about.
void TnChecagensAfastamento::ValidarEscalaDaFalta(Tipo /*tipo*/) {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const int empresa = InteiroDaLinha(ds, "CODIGOEMPRESA"), contrato = InteiroDaLinha(ds, "CODIGOFUNCCONTR");
  const std::string flag = ds.FieldByName("ENVIARDATATERMINOESOCIAL").ComoString();
  const TnData termino = DataDoCampo(ds.FieldByName("DATATERMINO"));
  const TnData previsao = DataDoCampo(ds.FieldByName("DATAPREVTERMINO"));
  if (const TnData admissao = DataAdmissao(); !admissao.EhZero()) {
    if (dm_.FaltaDataTermino() || (flag == "1" && termino < admissao))
      throw EnField("DATATERMINO", "Data de Término não pode ser menor que a data de Admissão!");
    if (dm_.FaltaDataPrevTermino() || (flag == "2" && previsao < admissao))
      throw EnField("DATAPREVTERMINO", "Data de Previsão de Término não pode ser menor que a data de Admissão!");
  }
  const TnData fim = dm_.PegarDataTermino();
  const int tabela = payroll::PegarTabelaFeriado(empresa, contrato, fim);
  const int escala = payroll::PegarCodigoEscala(empresa, contrato, fim);
  if (escala == 0) throw EDatabaseError("Escala não encontrada para funcionário!");
  if (dm_.Importacao()) return;
  const TnData inicio = DataDoCampo(ds.FieldByName("DATAAFAST"));
  std::string dias;
  for (const TnData d : payroll::TnValidaDataEscala().DiasSemJornada(escala, tabela, inicio, fim))
    dias += (dias.empty() ? "" : ", ") + d.ParaTextoBR();
  if (dias.empty()) return;
  ConfirmarOuCancelar(" O(s) dia(s) " + dias +
                          " está (ão) Previsto (s) na Escala deste Funcionário como Folga/Compensação de Jornada ou "
                          "DSR.\r\nDeseja Confirmar este lançamento?",
                      kMsgLancamentoCancelado, [&ds] {
                        // "Não" gives up every change not yet saved.
                        ds.Cancel();
                        ds.CancelUpdates();
                      });
}

// The situation's eSocial motive must be in force on the leave's start; the
// table's first rows (from 01/01/2014, open) always are.
void TnChecagensAfastamento::ValidarMotivoeSocial() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const int motivo = TneSocialUtil::PegarAfastamentoeSocial(InteiroDaLinha(ds, "CODIGOSIT"));
  auto vigencia = ExecutarSQL("SELECT DATAINICIO, DATATERMINO FROM ESOCIALMOTIVOAFASTAMENTO WHERE "
                              "CODIGOMOTIVOAFASTAMENTO = :M",
                              {{"M", motivo}}, 1);
  if (vigencia->IsEmpty()) return;
  const TnData de = DataDoCampo(vigencia->Fields(0)), ate = DataDoCampo(vigencia->Fields(1));
  if (de == Dia(1, 1, 2014) && ate.EhZero()) return;
  const TnData inicio = DataDoCampo(ds.FieldByName("DATAAFAST"));
  if ((!de.EhZero() && de > inicio) || (!ate.EhZero() && ate < inicio))
    throw EDatabaseError("No cadastro da Situação o tipo de Afastamento do eSocial vinculado está fora do período de "
                         "vigência. Revise ou altere a situação que está sendo utilizada.");
}

// The stability typed against what the union gives for the situation.
void TnChecagensAfastamento::ValidarEstabilidadeSindicato() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const TnData inicioEstabil = DataDoCampo(ds.FieldByName("DATAINICIALESTABIL"));
  const TnEstabilSind sindicato =
      PegarEstabilSindicato(InteiroDaLinha(ds, "CODIGOEMPRESA"), InteiroDaLinha(ds, "CODIGOFUNCCONTR"), 0,
                            InteiroDaLinha(ds, "CODIGOSIT"), inicioEstabil);
  if (sindicato.codigoEstabil < 1) return;
  const TnData fimEstabil = DataDoCampo(ds.FieldByName("DATAFINALESTABIL"));
  const bool dias = !inicioEstabil.EhZero() && !fimEstabil.EhZero() &&
                    fimEstabil.Dias() - inicioEstabil.Dias() == sindicato.dias;
  if (InteiroDaLinha(ds, "CODIGOESTABIL") == sindicato.codigoEstabil && dias &&
      InteiroDaLinha(ds, "CODIGOMOTIVO") == sindicato.codigoMotivo)
    return;
  ConfirmarOuCancelar("Estabilidade está em desacordo com o cadastro realizado no Sindicato.\r\nDeseja continuar a "
                      "alteração?",
                      kMsgLancamentoCancelado);
}

// ---------------------------------------------------------------- the walk

// Every other leave of the contract as stored; the row being changed is
// known by its key now and, when editing, as it was read. Each leave's own
// bound is its effective end, so that one that carries only a forecast end
// is not taken for an open one.
void TnChecagensAfastamento::VerificaDatas(bool verificarTermino) {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const int empresa = InteiroDaLinha(ds, "CODIGOEMPRESA"), contrato = InteiroDaLinha(ds, "CODIGOFUNCCONTR");
  const TnData inicio = DataDoCampo(ds.FieldByName("DATAAFAST"));
  const TnData fim = dm_.PegarDataTermino();
  const std::string flag = ds.FieldByName("ENVIARDATATERMINOESOCIAL").ComoString();
  const int seq = InteiroDaLinha(ds, "SEQ");
  const bool editando = ds.State() == TnDataSetState::dsEdit;
  const TnValor inicioLido = editando ? ds.FieldByName("DATAAFAST").OldValue() : TnValor();
  const TnValor seqLida = editando ? ds.FieldByName("SEQ").OldValue() : TnValor();
  const bool faltaFim = dm_.FaltaDataTermino() || dm_.FaltaDataPrevTermino();

  auto outros = ExecutarSQL(TnRuvSQLAfastamentos::GetSQLAfastamento(),
                            {{"CodigoEmpresa", empresa}, {"CodigoFuncContr", contrato}});
  for (outros->First(); !outros->Eof(); outros->Next()) {
    const TnData lInicio = DataDoCampo(outros->FieldByName("DATAAFAST"));
    const int lSeq = InteiroDaLinha(*outros, "SEQ");
    if (lInicio == inicio && lSeq == seq) continue;
    if (!inicioLido.EhNulo() && !seqLida.EhNulo() && lInicio == inicioLido.ComoData() && lSeq == seqLida.ComoInteger())
      continue;
    const TnData lFim =
        DataTerminoEfetiva(outros->FieldByName("ENVIARDATATERMINOESOCIAL").Valor(),
                           outros->FieldByName("DATATERMINO").Valor(), outros->FieldByName("DATAPREVTERMINO").Valor());
    // A partial-day leave ending on this start day was judged by its hours
    // at posting (the chaining of ChecarLancamento).
    if (lFim == inicio && !outros->FieldByName("HORATERMINO").EhNulo()) continue;
    if (lFim.EhZero() && lInicio < inicio) {
      if (flag == "1") throw EnField("DATATERMINO", "Funcionário possui um afastamento anterior sem data de Término!");
      if (flag == "2")
        throw EnField("DATAPREVTERMINO", "Funcionário possui um afastamento anterior sem data de Previsão de Término!");
    }
    if (Dentro(inicio, lInicio, lFim))
      throw EnField("DATAAFAST",
                    "A data de afastamento digitada está dentro da faixa de período de um afastamento já existente!");
    if (!verificarTermino) continue;
    if (Dentro(fim, lInicio, lFim)) {
      if (flag == "1")
        throw EnField("DATATERMINO",
                      "A Data de Término digitada está dentro da faixa de período de um afastamento já existente!");
      if (flag == "2")
        throw EnField("DATAPREVTERMINO", "A Data de Previsão de Término digitada está dentro da faixa de período de "
                                         "um afastamento já existente!");
    }
    if (Dentro(lInicio, inicio, fim) || Dentro(lFim, inicio, fim)) {
      if (flag == "1")
        throw EnField("DATAAFAST", "Funcionário possui afastamento cadastrado entre a data de início e término do "
                                   "afastamento atual!");
      if (flag == "2")
        throw EnField("DATAAFAST", "Funcionário possui afastamento cadastrado entre a data de início e previsão de "
                                   "término do afastamento atual!");
    }
    if (faltaFim && lInicio > inicio)
      throw EDatabaseError("Funcionário possui afastamento posterior, não é possível deixar a data Término em branco!");
  }
}

}  // namespace corvane
