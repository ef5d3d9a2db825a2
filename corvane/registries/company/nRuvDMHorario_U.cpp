#include "nRuvDMHorario_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr const char* kClasseIntervalos = "TnRuvDMHorarioDetalhe";

void PreencherSeNulo(TnField& campo, const TnValor& valor) {
  if (campo.EhNulo()) campo.DefinirValor(valor);
}

}  // namespace

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosHorario{.categoria = menu::kHorarios,
                                      .caption = "Horários",
                                      .ordem = 10,
                                      .tabela = "HORARIO",
                                      .sql = "SELECT T.* FROM HORARIO T ORDER BY T.CODIGOHORARIO"};
constexpr TnFatosClasse kFatosConsultaHorario = ConsultaDe(kFatosHorario);
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMHorario::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({kClasseIntervalos, "CODIGOHORARIO", "CODIGOHORARIO", "", "Detalhe do Horário"});
}

bool TnRuvDMHorario::EhNormal() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || (ds.IsEmpty() && !ds.EmEdicao())) return false;
  const TnField& tipo = ds.FieldByName("TIPOHORARIO");
  return tipo.EhNulo() || tipo.ComoInteger() == kTipoHorarioNormal;
}

// The intervals belong to a normal working day only.
bool TnRuvDMHorario::DetalheVisivel(const TnInfoDetalhe& info) const {
  if (IguaisSemCaixa(info.classe, kClasseIntervalos)) return EhNormal();
  return TnDMClientDataSet::DetalheVisivel(info);
}

void TnRuvDMHorario::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  // The intervals page follows the kind (DetalheVisivel); the break goes with a normal day.
  if (IguaisSemCaixa(campo.Nome(), "TIPOHORARIO") && nClientDataSet().EmEdicao() && !EhNormal()) LimparIntraJornada();
}

void TnRuvDMHorario::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  PreencherSeNulo(ds.FieldByName("TIPOHORARIO"), TnValor(std::int16_t{kTipoHorarioNormal}));
  PreencherSeNulo(ds.FieldByName("PERMITEFLEX"), TnValor("0"));
  PreencherSeNulo(ds.FieldByName("TIPOINTERVAL"), TnValor(std::int16_t{1}));
  PreencherSeNulo(ds.FieldByName("HORASINTRAJORDIURNA"), TnValor(std::int64_t{0}));
  PreencherSeNulo(ds.FieldByName("HORASINTRAJORNOTURNA"), TnValor(std::int64_t{0}));
}

// The system's own timetables stay.
void TnRuvDMHorario::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  const TnField& codigo = nClientDataSet().FieldByName("CODIGOHORARIO");
  const int c = codigo.EhNulo() ? 0 : codigo.ComoInteger();
  if (c >= kPrimeiroHorarioFixo && c <= kUltimoHorarioFixo) throw EnField("CODIGOHORARIO", kMsgHorariosFixos);
}

// ---------------------------------------------------------------- checks

void TnRuvDMHorario::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  if (!EhNormal()) LimparIntraJornada();
  TnClientDataSet& ds = nClientDataSet();
  if (ds.FieldByName("INTRAJORNADA").ComoString() != "1") {
    ds.FieldByName("HORASINTRAJORDIURNA").DefinirValor(std::int64_t{0});
    ds.FieldByName("HORASINTRAJORNOTURNA").DefinirValor(std::int64_t{0});
  }
  if (EhNormal() && ds.FieldByName("INTRAJORNADA").ComoString() == "1") ChecarIntraJornada();
}

void TnRuvDMHorario::LimparIntraJornada() {
  TnField& intra = nClientDataSet().FieldByName("INTRAJORNADA");
  if (intra.ComoString() != "0") intra.DefinirValor("0");
}

// Several intervals are only advised against; no hours at all is refused.
void TnRuvDMHorario::ChecarIntraJornada() {
  const TnClientDataSet& ds = nClientDataSet();
  const std::int64_t intervalos = PegarQtdRegistro("HORARIODETALHE", "1", "CODIGOHORARIO = :CODIGOHORARIO",
                                                   {{"CODIGOHORARIO", ds.FieldByName("CODIGOHORARIO").Valor()}});
  if (intervalos > 1) nMessageDlg(kMsgIntraJornadaComIntervalos, TnTipoDialogo::Aviso, {"OK"});
  const auto horas = [&](const char* campo) {
    const TnField& f = ds.FieldByName(campo);
    return f.EhNulo() ? 0 : f.ComoInt64();
  };
  if (horas("HORASINTRAJORDIURNA") + horas("HORASINTRAJORNOTURNA") == 0)
    throw std::runtime_error(kMsgIntraJornadaSemHoras);
}

// ---------------------------------------------------------------- saving

void TnRuvDMHorario::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  TAlteracaoRetificacao::ValidarAlteracaoRetificacaoESocial(nClientDataSet(), delta, "HORARIO", kind);
}

}  // namespace corvane

namespace nRuvDMHorario_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMHorario>(corvane::kFatosHorario),
                                   fw::Classe<corvane::TnRuvDCHorario>(corvane::kFatosConsultaHorario));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMHorario_U
