// The leave's eSocial rules (nESocialAfastamento_U.h).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "nESocialAfastamento_U.h"
#include "nRuvDMAfastamento_U.h"
#include "platform/bookkeeping/nAfastamentoeSocial_U.h"
#include "platform/bookkeeping/nCamadaESocial_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nGravarEventoS2230_U.h"
#include "platform/bookkeeping/nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/interface/nConfirmacao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nEventoInicioVinculo_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

// STATUSENVIOESOCIAL written here.
constexpr int kStatusEnvioNaDataCorte = 1;
constexpr int kStatusEnvioPrevisao = 2;
constexpr int kStatusEnvioTerminoRedigitado = 3;
constexpr int kStatusEnvioProcessado = 4;
constexpr int kStatusEnvioTerminoDigitado = 5;


constexpr const char* kMsgOpcaoNaoAplicavel =
    "Opção Não Aplicável é inválida para o campo Enviar Data de Término no eSocial. Revise!";
constexpr const char* kMsgS2230ProcessadoComTermino =
    "Identificamos um evento S-2230 processado com data de término (Transação %d) relativa a este cadastro.\r\n"
    "Orientamos incluir um novo afastamento com a Data de Término desejada.";
constexpr const char* kMsgS2230Gerado =
    "Identificamos um evento S-2230 gerado (Transação %d) relativo a este cadastro.\r\n"
    "Orientamos transmitir este evento.\r\n"
    "Sendo a alteração da data de término futura, incluir um novo afastamento.\r\n"
    "Sendo a data de término retroativa, será gerada uma retificação da data fim afastamento.";
constexpr const char* kMsgEnvioTerminoProcessado =
    "Para afastamento já processado com datas de Início e Término no eSocial o campo: \"Enviar Data de Término no "
    "eSocial\" deve ser \"SIM\"";

// A transaction the guard on the end refuses while it stands: scheduled, on
// demand, rejected, validated, waiting on registrations, sent, rescheduled
// after a communication failure, server error.
bool TransacaoGeradaNaoProcessada(int status) {
  switch (status) {
    case kStatusAgendada:
    case kStatusSobDemanda:
    case kStatusRejeitada:
    case kStatusValidada:
    case kStatusPendenteCadastros:
    case kStatusEnviada:
    case kStatusFalhaComunicacao:
    case kStatusErroServidor: return true;
  }
  return false;
}

std::string ComTransacao(const char* texto, std::int64_t transacao) {
  std::string s = texto;
  s.replace(s.find("%d"), 2, std::to_string(transacao));
  return s;
}

std::string Opcao(const TnClientDataSet& ds) {
  return std::string(ApararEspacos(ds.FieldByName("ENVIARDATATERMINOESOCIAL").ComoString()));
}

// The end field the flag reports: DATATERMINO for "1", DATAPREVTERMINO for
// "2"; none for any other flag.
const char* CampoTerminoSinalizado(const TnClientDataSet& ds) {
  const std::string opcao = Opcao(ds);
  if (opcao == "1") return "DATATERMINO";
  if (opcao == "2") return "DATAPREVTERMINO";
  return nullptr;
}

struct TnChaveLeave {
  int empresa, contrato, seq;
  TnData inicio;
};

TnChaveLeave ChaveDaLinha(const TnClientDataSet& ds) {
  return {InteiroDaLinha(ds, "CODIGOEMPRESA"), InteiroDaLinha(ds, "CODIGOFUNCCONTR"), InteiroDaLinha(ds, "SEQ"),
          DataOuZero(ds.FieldByName("DATAAFAST"))};
}

bool TemS2230(const TnClientDataSet& ds) {
  const TnChaveLeave c = ChaveDaLinha(ds);
  return TnRuveSocialGravarEventoS2230::JaExisteTransacaoS2230Gerada(c.empresa, c.contrato, c.inicio, c.seq);
}

std::unique_ptr<TnClientDataSet> TransacoesS2230(const TnClientDataSet& ds) {
  const TnChaveLeave c = ChaveDaLinha(ds);
  return TnRuveSocialGravarEventoS2230::PegarTransacaoS2230(c.empresa, c.contrato, c.inicio, c.seq);
}

int StatusEnvio(const TnClientDataSet& ds) { return InteiroOuZero(ds.FieldByName("STATUSENVIOESOCIAL")); }

}  // namespace

bool TnESocialAfastamento::AntesDaDataCorteeSocial(int codigoEmpresa, TnData data) {
  if (!eSocialRuv().TemCFGEmpresa(codigoEmpresa)) return false;
  const TnCFGEmpresa& cfg = eSocialRuv().PegarCFGEmpresa(codigoEmpresa, data);
  return cfg.dataCorte && data <= *cfg.dataCorte;
}

// ---------------------------------------------------------------- recording

void TnESocialAfastamento::GravarEventoInicioContrato(const TnOperacaoESocial& afastamento, int codigoEmpresa) {
  const TnValor* contrato = ValorCampoOperacao(afastamento.campos, "CODIGOFUNCCONTR");
  const int codigoFuncContr = contrato && !contrato->EhNulo() ? contrato->ComoInteger() : 0;
  GravarEventoInicioDoVinculo(dm_.Contexto(), afastamento, codigoEmpresa, codigoFuncContr);
}

// No table 18 motive, no event (0 is no code of the table). A leave eSocial
// does not require records nothing on saving until one was recorded by the
// action; a deletion records when the leave had one.
bool TnESocialAfastamento::RegistroGeraS2230(const TnDelta& delta, TnUpdateKind kind) {
  const TnValor situacao = PegarValorDelta(delta, "CODIGOSIT");
  if (situacao.EhNulo() || TneSocialUtil::PegarAfastamentoeSocial(situacao.ComoInteger()) == 0) return false;
  const TnValor status = PegarValorDelta(delta, "STATUSENVIOESOCIAL");
  const bool exigido = status.EhNulo() || status.ComoInteger() != kStatusS2230Facultativo;
  if (exigido && kind != TnUpdateKind::ukDelete) return true;
  const auto valor = [&](const char* campo) { return PegarValorDelta(delta, campo); };
  const TnValor empresa = valor("CODIGOEMPRESA"), contrato = valor("CODIGOFUNCCONTR"), inicio = valor("DATAAFAST"),
                seq = valor("SEQ");
  if (empresa.EhNulo() || contrato.EhNulo() || inicio.EhNulo() || seq.EhNulo()) return false;
  return TnRuveSocialGravarEventoS2230::JaExisteTransacaoS2230Gerada(empresa.ComoInteger(), contrato.ComoInteger(),
                                                                     inicio.ComoData(), seq.ComoInteger());
}

// ---------------------------------------------------------------- action

// The action follows the company's phase-in of the non-periodic events on
// the leave's effective end (its start while it has none: an open leave is
// reported all the same).
bool TnESocialAfastamento::AcaoHabilitada() const {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (!ds.Active() || (!ds.EmEdicao() && ds.IsEmpty()) || ds.FieldByName("DATAAFAST").EhNulo()) return false;
  TnData data = dm_.PegarDataTermino();
  if (data.EhZero()) data = ds.FieldByName("DATAAFAST").ComoData();
  return EmpresaAtendeFaseamento(InteiroDaLinha(ds, "CODIGOEMPRESA"), data, kTipoEventoNaoPeriodico);
}

// ---------------------------------------------------------------- status steps

void TnESocialAfastamento::ValidarOpcaoEnvioTermino() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const TnDataSetState estado = ds.State();
  if (estado != TnDataSetState::dsInsert && estado != TnDataSetState::dsEdit) return;
  const std::string opcao = Opcao(ds);
  if (opcao == "2" && (estado == TnDataSetState::dsInsert || !TemS2230(ds))) {
    const bool naDataCorte = AntesDaDataCorteeSocial(InteiroDaLinha(ds, "CODIGOEMPRESA"),
                                                     DataOuZero(ds.FieldByName("DATAAFAST")));
    ds.FieldByName("STATUSENVIOESOCIAL").DefinirValor(TnValor(naDataCorte ? kStatusEnvioNaDataCorte : kStatusEnvioPrevisao));
    return;
  }
  if (opcao == "0") throw EnField("ENVIARDATATERMINOESOCIAL", kMsgOpcaoNaoAplicavel);
}

// Once set to "1" the column never goes back: eSocial has been told.
void TnESocialAfastamento::AtualizarEnviouAfastamentoeSocial() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  const char* campo = CampoTerminoSinalizado(ds);
  if (ds.FieldByName("DATAAFAST").EhNulo() || !campo || ds.FieldByName(campo).EhNulo()) return;
  const TnData inicio = ds.FieldByName("DATAAFAST").ComoData(), fim = ds.FieldByName(campo).ComoData();
  TnField& enviou = ds.FieldByName("ENVIOUAFASTAMENTOESOCIAL");
  if (fim == inicio || fim <= TnData::Hoje())
    enviou.DefinirValor(TnValor("1"));
  else if (ApararEspacos(enviou.ComoString()) != "1")
    enviou.DefinirValor(TnValor("0"));
}

void TnESocialAfastamento::AtualizarStatusEnvioeSocial() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  TnField& status = ds.FieldByName("STATUSENVIOESOCIAL");
  if (!status.EhNulo() && status.ComoInteger() == 0) return;
  const char* campo = CampoTerminoSinalizado(ds);
  if (!campo || ds.FieldByName(campo).EhNulo()) return;
  if (ds.State() == TnDataSetState::dsEdit && !TransacoesS2230(ds)->IsEmpty()) return;
  status.DefinirValor(TnValor(PegarStatusEnvioeSocial()));
}

int TnESocialAfastamento::PegarStatusEnvioeSocial() const {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (Opcao(ds) == "2" && !TemS2230(ds)) return kStatusEnvioPrevisao;
  const TnChaveLeave c = ChaveDaLinha(ds);
  const int motivo = TneSocialUtil::PegarAfastamentoeSocial(InteiroDaLinha(ds, "CODIGOSIT"));
  return TRuveSocialS2230StatusEnvio(c.empresa, c.inicio, dm_.PegarDataTermino(), motivo).ObterStatusEnvio();
}

// The leave's S-2230 transactions from the last: the latest that stands
// decides whether the end may still change here.
void TnESocialAfastamento::ValidarAlteracaoTerminoS2230() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (ds.State() != TnDataSetState::dsEdit) return;
  const char* campo = CampoTerminoSinalizado(ds);
  if (!campo) return;
  const TnField& termino = ds.FieldByName(campo);
  if (termino.Valor() == termino.OldValue()) return;
  std::vector<std::pair<std::int64_t, int>> transacoes;
  {
    auto t = TransacoesS2230(ds);
    for (t->First(); !t->Eof(); t->Next())
      transacoes.emplace_back(t->FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64(),
                              InteiroOuZero(t->FieldByName("STATUS")));
  }
  const TnField& fim = ds.FieldByName("DATATERMINO");
  const bool fimFuturo = !fim.EhNulo() && fim.ComoData() > TnData::Hoje();
  const bool enviou = ApararEspacos(ds.FieldByName("ENVIOUAFASTAMENTOESOCIAL").ComoString()) == "1";
  const bool statusZero = !ds.FieldByName("STATUSENVIOESOCIAL").EhNulo() && StatusEnvio(ds) == 0;
  for (auto it = transacoes.rbegin(); it != transacoes.rend(); ++it) {
    const auto [codigo, status] = *it;
    if ((status == kStatusProcessado || status == kStatusProcessadoAdvertencia) && fimFuturo && enviou && statusZero)
      throw EnField(campo, ComTransacao(kMsgS2230ProcessadoComTermino, codigo));
    if (TransacaoGeradaNaoProcessada(status)) throw EnField(campo, ComTransacao(kMsgS2230Gerado, codigo));
  }
}

void TnESocialAfastamento::ValidarEnvioTerminoProcessado() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  if (StatusEnvio(ds) == kStatusEnvioProcessado && Opcao(ds) == "2" && TemS2230(ds))
    throw EDatabaseError(kMsgEnvioTerminoProcessado);
}

void TnESocialAfastamento::AjustarStatusEnvioEdicao() {
  TnClientDataSet& ds = dm_.nClientDataSet();
  if (ds.State() != TnDataSetState::dsEdit || Opcao(ds) != "1") return;
  const int status = StatusEnvio(ds);
  if (status == kStatusEnvioNaDataCorte || status == kStatusEnvioPrevisao)
    ds.FieldByName("STATUSENVIOESOCIAL").DefinirValor(TnValor(kStatusEnvioTerminoDigitado));
  else if (status == kStatusEnvioTerminoDigitado)
    ds.FieldByName("STATUSENVIOESOCIAL").DefinirValor(TnValor(kStatusEnvioTerminoRedigitado));
}

}  // namespace corvane
