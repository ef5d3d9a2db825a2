#include "nRuvDMCargoLei_U.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nEnumeracoes_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCargoLei{
    .categoria = menu::kCargos,
    .caption = "Leis",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMCargo",
    .tabela = "CARGOLEI",
    .sql = "SELECT T.* FROM CARGOLEI T ORDER BY T.CODIGOCARGO, T.NUMEROLEI, T.DATALEI, T.SITGERADA"};
constexpr TnFatosClasse kFatosConsultaCargoLei = ConsultaDe(kFatosCargoLei);
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMCargoLei::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  // The master shows the job title; the lookup twin of the same table keeps it.
  GetDefinicao("CODIGOCARGO").SetVisible(false);
}

void TnRuvDMCargoLei::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarCargoPublicoNaNuvem();
  switch (nClientDataSet().FieldByName("SITGERADA").ComoInteger()) {
    case kSitLeiCriacao:
      ChecarCriacao();
      break;
    case kSitLeiReestruturacao:
      ChecarReestruturacao();
      ChecarData();
      break;
    case kSitLeiExtincao:
      ChecarExtincao();
      ChecarData();
      break;
    default:
      break;
  }
}

bool TnRuvDMCargoLei::Inserindo() const { return nClientDataSet().State() == TnDataSetState::dsInsert; }

// The stored rows of the row's job title, in the statement's order (the
// module opened without its master holds every title's laws).
std::vector<int> TnRuvDMCargoLei::LinhasDoCargo() const {
  const TnClientDataSet& ds = nClientDataSet();
  const int campo = ds.FieldByName("CODIGOCARGO").Indice();
  const std::int64_t cargo = ds.FieldByName("CODIGOCARGO").ComoInt64();
  std::vector<int> linhas;
  for (int i = 0; i < ds.RecordCount(); ++i)
    if (ds.Valor(i, campo).ComoInt64() == cargo) linhas.push_back(i);
  return linhas;
}

int TnRuvDMCargoLei::PosicaoDoRegistro() const {
  const std::vector<int> linhas = LinhasDoCargo();
  if (Inserindo()) return static_cast<int>(linhas.size());
  const int atual = nClientDataSet().RecNo() - 1;
  return static_cast<int>(std::find(linhas.begin(), linhas.end(), atual) - linhas.begin()) + 1;
}

bool TnRuvDMCargoLei::TemLeiGravada(int situacao) const {
  const TnClientDataSet& ds = nClientDataSet();
  const int campo = ds.FieldByName("SITGERADA").Indice();
  for (int i : LinhasDoCargo())
    if (ds.Valor(i, campo).ComoInteger() == situacao) return true;
  return false;
}

// In the cloud the detail is not hidden: a title that is no longer public
// keeps no laws.
void TnRuvDMCargoLei::ChecarCargoPublicoNaNuvem() {
  if (!EhCloud() && !Cloud()) return;
  const TnClientDataSet& ds = nClientDataSet();
  if (LinhasDoCargo().empty() && !Inserindo()) return;
  const TnValor publico = PegarValorCampo("CARGO", "COALESCE(CARGOPUBLICO, '0')", "CODIGOCARGO = :CODIGOCARGO",
                                          {{"CODIGOCARGO", ds.FieldByName("CODIGOCARGO").Valor()}});
  const TnNaoSim eh = TnNaoSimEnum::ValueToEnum(publico.EhNulo() ? "0" : publico.ComoString().c_str(), 0);
  if (eh != TnNaoSim::nsSim) throw std::runtime_error(kMsgExcluaLeis);
}

void TnRuvDMCargoLei::ChecarCriacao() {
  const bool primeira = Inserindo() ? LinhasDoCargo().empty() : PosicaoDoRegistro() == 1;
  if (!primeira) throw std::runtime_error(kMsgLeiInclusaoUnica);
}

void TnRuvDMCargoLei::ChecarReestruturacao() {
  if (!TemLeiGravada(kSitLeiCriacao) || TemLeiGravada(kSitLeiExtincao)) throw std::runtime_error(kMsgLeiReestruturacao);
}

void TnRuvDMCargoLei::ChecarExtincao() {
  if (!TemLeiGravada(kSitLeiCriacao)) throw std::runtime_error(kMsgLeiExtincao);
}

// No law at or above the row's position may be dated after it.
void TnRuvDMCargoLei::ChecarData() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData data = ds.FieldByName("DATALEI").ComoData();
  const int campo = ds.FieldByName("DATALEI").Indice();
  const std::vector<int> linhas = LinhasDoCargo();
  const std::size_t ate = static_cast<std::size_t>(PosicaoDoRegistro());
  for (std::size_t i = 0; i < ate && i < linhas.size(); ++i)
    if (ds.Valor(linhas[i], campo).ComoData() > data) throw std::runtime_error(kMsgLeiData);
}

void TnRuvDMCargoLei::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  if (PosicaoDoRegistro() != static_cast<int>(LinhasDoCargo().size())) throw std::runtime_error(kMsgLeiExcluirOrdem);
}

}  // namespace corvane

namespace nRuvDMCargoLei_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCargoLei>(corvane::kFatosCargoLei),
                                   fw::Classe<corvane::TnRuvDCCargoLei>(corvane::kFatosConsultaCargoLei));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCargoLei_U
