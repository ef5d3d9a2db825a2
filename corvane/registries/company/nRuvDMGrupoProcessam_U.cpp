#include "nRuvDMGrupoProcessam_U.h"

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "nRuvUtilCadastro_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kTextoGrupoProcessam01 =
    "SELECT G.CODIGOGRUPOPROC FROM GRUPOPROCESSAM G ORDER BY G.CODIGOGRUPOPROC DESC";

constexpr TnFatosClasse kFatosGrupoProcessam{.categoria = menu::kConfiguracoesGerais,
                                             .caption = "Grupos de Processamento",
                                             .ordem = 75,
                                             .imageIndex = 101,
                                             .tabela = "GRUPOPROCESSAM",
                                             .sql = "SELECT T.* FROM GRUPOPROCESSAM T ORDER BY T.CODIGOGRUPOPROC"};
constexpr TnFatosClasse kFatosGrupoEmpresa{
    .categoria = menu::kConfiguracoesGerais,
    .caption = "Grupo Empresas",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMGrupoProcessam",
    .tabela = "GRUPOEMPRESA",
    .sql = "SELECT T.CODIGOGRUPOPROC, T.CODIGOEMPRESAPROC FROM GRUPOEMPRESA T "
           "ORDER BY T.CODIGOGRUPOPROC, T.CODIGOEMPRESAPROC"};
constexpr TnFatosClasse kFatosConsultaGrupoEmpresa =
    ConsultaDe(kFatosGrupoEmpresa, {.categoria = menu::kConsultaConfiguracoesGerais,
                                    .caption = "Grupos de Empresas p/ Processamento",
                                    .direito = TnDireitoClasse::NaoControlado});


}  // namespace

void ChecarCodigoGrupo(const TnClientDataSet& ds) {
  if (InteiroOuZero(ds.FieldByName("CODIGOGRUPOPROC")) < 1) throw EnField("CODIGOGRUPOPROC", kMsgCodigoGrupoInvalido);
}

// ---------------------------------------------------------------- groups

void TnRuvDMGrupoProcessam::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMGrupoEmpresa", "CodigoGrupoProc", "CodigoGrupoProc", "", "Empresas"});
}

void TnRuvDMGrupoProcessam::DataModuleDestroy() {
  DestruirSQL(codigos_);
  TnDMClientDataSet::DataModuleDestroy();
}

void TnRuvDMGrupoProcessam::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  nClientDataSet().FieldByName("CODIGOGRUPOPROC").DefinirValor(static_cast<std::int16_t>(ProximoCodigo()));
}

// The generator's next value past the highest code in use; past 999, the
// highest free code below it.
int TnRuvDMGrupoProcessam::ProximoCodigo() {
  if (codigos_) RefreshSQL(*codigos_);
  else codigos_ = ExecutarSQL(kSQLGrupoProcessam01);
  const std::int64_t maior = codigos_->IsEmpty() ? 0 : codigos_->Valor(0, 0).ComoInt64();
  std::int64_t codigo = PegarProximaSequence(kGeradorGrupoProcessam);
  while (codigo <= maior) codigo = PegarProximaSequence(kGeradorGrupoProcessam);
  if (codigo <= kMaiorCodigoGrupo) return static_cast<int>(codigo);
  std::set<std::int64_t> usados;
  for (codigos_->First(); !codigos_->Eof(); codigos_->Next()) usados.insert(codigos_->Valor(0).ComoInt64());
  for (int livre = kMaiorCodigoGrupo; livre >= 1; --livre)
    if (!usados.contains(livre)) return livre;
  throw std::runtime_error("Não há código livre para o Grupo de Processamento entre 1 e " +
                           std::to_string(kMaiorCodigoGrupo));
}

void TnRuvDMGrupoProcessam::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  ChecarCodigoGrupo(ds);
  if (TextoEmBranco(ds.FieldByName("DESCRGRUPOPROC").ComoString()))
    throw EnField("DESCRGRUPOPROC", kMsgDescricaoGrupoNula);
}

// ---------------------------------------------------------------- member companies

void TnRuvDMGrupoEmpresa::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESAPROC")) < 1)
    throw EnField("CODIGOEMPRESAPROC", kMsgEmpresaInvalida);
  ChecarCodigoGrupo(ds);
}

}  // namespace corvane

namespace nRuvDMGrupoProcessam_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLGrupoProcessam01, corvane::kTextoGrupoProcessam01}}},
                                   fw::Classe<corvane::TnRuvDMGrupoProcessam>(corvane::kFatosGrupoProcessam),
                                   fw::Classe<corvane::TnRuvDMGrupoEmpresa>(corvane::kFatosGrupoEmpresa),
                                   fw::Classe<corvane::TnRuvDCGrupoEmpresa>(corvane::kFatosConsultaGrupoEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMGrupoProcessam_U
