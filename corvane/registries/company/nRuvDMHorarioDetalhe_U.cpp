#include "nRuvDMHorarioDetalhe_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "nRuvDMHorario_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr std::int64_t kMinutosDia = 1440;

struct TnIntervalo {
  std::int64_t inicio, fim;  // on the two-day line
};

TnIntervalo NaLinhaDeDoisDias(std::int64_t entrada, std::int64_t saida) {
  return {entrada, saida < entrada ? saida + kMinutosDia : saida};
}

bool Encontram(const TnIntervalo& a, const TnIntervalo& b) { return b.inicio <= a.fim && b.fim >= a.inicio; }

std::int64_t Minutos(const TnField& f) { return f.EhNulo() ? 0 : f.ComoInt64(); }

}  // namespace

std::int64_t MinutosDoIntervalo(std::int64_t entrada, std::int64_t saida) {
  const TnIntervalo i = NaLinhaDeDoisDias(entrada, saida);
  return i.fim - i.inicio;
}

bool IntervalosSeEncontram(std::int64_t entradaA, std::int64_t saidaA, std::int64_t entradaB, std::int64_t saidaB) {
  const TnIntervalo a = NaLinhaDeDoisDias(entradaA, saidaA);
  const TnIntervalo b = NaLinhaDeDoisDias(entradaB, saidaB);
  for (const std::int64_t dia : {std::int64_t{0}, kMinutosDia, -kMinutosDia})
    if (Encontram(a, {b.inicio + dia, b.fim + dia})) return true;
  return false;
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr std::string_view kCaptionDetalhe = "Detalhe do Horário";
// A detail: the timetable registry's right, no menu item of its own.
constexpr TnFatosClasse kFatosHorarioDetalhe{
    .categoria = menu::kHorarios,
    .caption = kCaptionDetalhe,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMHorario",
    .tabela = "HORARIODETALHE",
    .sql = "SELECT T.* FROM HORARIODETALHE T ORDER BY T.CODIGOHORARIO, T.SEQ",
    .indice = "CODIGOHORARIO;SEQ"};
constexpr TnFatosClasse kFatosConsultaHorarioDetalhe = ConsultaDe(
    kFatosHorarioDetalhe,
    {.categoria = menu::kConsultaHorarios,
     .caption = kCaptionDetalhe,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOHORARIO, T.SEQ, T.HORAENTRADA, T.HORASAIDA, T.NUMEROHORAS FROM HORARIODETALHE T "
            "ORDER BY T.CODIGOHORARIO, T.SEQ"});
}  // namespace

// ---------------------------------------------------------------- checks

void TnRuvDMHorarioDetalhe::ValidarDado() {
  CalcularNumeroHoras();
  TnDMClientDataSet::ValidarDado();
  ChecarHorarioNormal();
  AvisarIntraJornada();
  ChecarSobreposicao();
}

void TnRuvDMHorarioDetalhe::CalcularNumeroHoras() {
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("NUMEROHORAS")
      .DefinirValor(MinutosDoIntervalo(Minutos(ds.FieldByName("HORAENTRADA")), Minutos(ds.FieldByName("HORASAIDA"))));
}

// In the cloud a day that is not a working one has no intervals.
void TnRuvDMHorarioDetalhe::ChecarHorarioNormal() {
  if (!EhCloud() && !Cloud()) return;
  const TnValor tipo = PegarValorCampo("HORARIO", "TIPOHORARIO", "CODIGOHORARIO = :CODIGOHORARIO",
                                       {{"CODIGOHORARIO", nClientDataSet().FieldByName("CODIGOHORARIO").Valor()}});
  if (tipo.EhNulo() || tipo.ComoInteger() != kTipoHorarioNormal) throw std::runtime_error(kMsgIntervaloHorarioNaoNormal);
}

// Advice only: the row is saved. The row being inserted counts.
void TnRuvDMHorarioDetalhe::AvisarIntraJornada() {
  const TnDMClientDataSet* mestre = DmMaster();
  const TnClientDataSet& ds = nClientDataSet();
  if (!mestre || ds.RecordCount() + (ds.State() == TnDataSetState::dsInsert ? 1 : 0) <= 1) return;
  const TnField* intra = mestre->nClientDataSet().FindField("INTRAJORNADA");
  if (intra && intra->ComoString() == "1") nMessageDlg(kMsgIntraJornadaComIntervalos, TnTipoDialogo::Aviso, {"OK"});
}

// Against the timetable's other intervals, stored or still in the grid.
void TnRuvDMHorarioDetalhe::ChecarSobreposicao() {
  TnClientDataSet& ds = nClientDataSet();
  const TnValor codigo = ds.FieldByName("CODIGOHORARIO").Valor();
  const std::int64_t entrada = Minutos(ds.FieldByName("HORAENTRADA"));
  const std::int64_t saida = Minutos(ds.FieldByName("HORASAIDA"));
  const bool editando = ds.State() == TnDataSetState::dsEdit;
  const TnBookmark proprio = editando ? ds.GetBookmark() : TnBookmark{};
  TnClientDataSet outros;
  outros.CloneCursor(ds);
  for (outros.First(); !outros.Eof(); outros.Next()) {
    if (editando && outros.GetBookmark() == proprio) continue;
    if (outros.FieldByName("CODIGOHORARIO").Valor().ComoInt64() != codigo.ComoInt64()) continue;
    if (IntervalosSeEncontram(entrada, saida, Minutos(outros.FieldByName("HORAENTRADA")),
                              Minutos(outros.FieldByName("HORASAIDA"))))
      throw EnField("HORASAIDA", kMsgIntervalosInvadem);
  }
}

// ---------------------------------------------------------------- saving

void TnRuvDMHorarioDetalhe::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  TAlteracaoRetificacao::ValidarAlteracaoRetificacaoESocial(nClientDataSet(), delta, "HORARIODETALHE", kind);
}

void TnRuvDCHorarioDetalhe::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "HORAENTRADA");
}

}  // namespace corvane

namespace nRuvDMHorarioDetalhe_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMHorarioDetalhe>(corvane::kFatosHorarioDetalhe),
                                   fw::Classe<corvane::TnRuvDCHorarioDetalhe>(corvane::kFatosConsultaHorarioDetalhe));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMHorarioDetalhe_U
