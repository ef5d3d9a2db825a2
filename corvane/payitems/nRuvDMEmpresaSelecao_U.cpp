#include "nRuvDMEmpresaSelecao_U.h"

#include <optional>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "corvane/registries/company/nRuvAcoesCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosEmpresaSelecao{
    .categoria = menu::kConfiguracoesGerais,
    .caption = "Seleções Empresa",
    .ordem = 45,
    .tabela = "EMPRESASELECAO",
    .sql = "SELECT T.* FROM EMPRESASELECAO T ORDER BY T.CODIGOEMPRESA, T.CODIGOSELECAO, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaEmpresaSelecao = ConsultaDe(
    kFatosEmpresaSelecao, {.categoria = menu::kConsultaConfiguracoesGerais,
                           .caption = "Seleções Empresa",
                           .direito = TnDireitoClasse::NaoControlado,
                           .sql = "SELECT T.* FROM EMPRESASELECAO T ORDER BY T.CODIGOEMPRESA, T.CODIGOSELECAO"});

// The company's other rows of the selection; with an establishment, only
// those of the same establishment or of the whole company.
constexpr const char* kOutrasDaSelecao =
    "SELECT T.SEQ, T.CODIGOESTAB, T.COMPETINICIAL, T.COMPETFINAL FROM EMPRESASELECAO T "
    "WHERE T.CODIGOEMPRESA = :PCODIGOEMPRESA AND T.CODIGOSELECAO = :PCODIGOSELECAO AND T.SEQ <> :PSEQ";
constexpr const char* kMesmaFilialOuEmpresa = " AND (T.CODIGOESTAB = :PCODIGOESTAB OR T.CODIGOESTAB IS NULL)";
// Ranges meet when each begins before the other ends; an open end meets all.
constexpr const char* kFaixaSeEncontra =
    " AND (T.COMPETINICIAL <= :PCOMPETFINAL OR T.COMPETINICIAL IS NULL)"
    " AND (T.COMPETFINAL >= :PCOMPETINICIAL OR T.COMPETFINAL IS NULL)";

struct TnOutrasLinhas {
  std::string sql;
  TnParametros parametros;
};

TnOutrasLinhas OutrasLinhas(const TnClientDataSet& ds) {
  TnOutrasLinhas r{kOutrasDaSelecao, {}};
  const TnField& seq = ds.FieldByName("SEQ");
  r.parametros.Tipado("PCODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor(), TnTipoCampo::SmallInt)
      .Tipado("PCODIGOSELECAO", ds.FieldByName("CODIGOSELECAO").Valor(), TnTipoCampo::SmallInt)
      .Tipado("PSEQ", seq.EhNulo() ? TnValor(-1) : seq.Valor(), TnTipoCampo::Integer);
  const TnField& estab = ds.FieldByName("CODIGOESTAB");
  if (!estab.EhNulo()) {
    r.sql += kMesmaFilialOuEmpresa;
    r.parametros.Tipado("PCODIGOESTAB", estab.Valor(), TnTipoCampo::SmallInt);
  }
  return r;
}

int FilialOuZero(const TnValor& v) { return v.EhNulo() ? 0 : v.ComoInteger(); }

bool MesmaData(const TnValor& a, const TnValor& b) {
  if (a.EhNulo() || b.EhNulo()) return a.EhNulo() && b.EhNulo();
  return a.ComoData() == b.ComoData();
}

}  // namespace

// ---------------------------------------------------------------- lookup of the selection

void TnRuvDMEmpresaSelecao::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOSELECAO")) RestringirTipoSelecao(filtro, kTipoSelecaoEmpresa);
}

// ---------------------------------------------------------------- checks

void TnRuvDMEmpresaSelecao::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarTipoSelecao();
  ChecarFiliais();
  ChecarCompetencias();
}

// A company selection, or a selection stored without kind.
void TnRuvDMEmpresaSelecao::ChecarTipoSelecao() {
  if (nClientDataSet().FieldByName("CODIGOSELECAO").EhNulo()) return;
  const std::optional<int> tipo = TipoDaSelecao(*this);
  if (!tipo || (*tipo != kTipoSelecaoEmpresa && *tipo != 0)) throw EnField("CODIGOSELECAO", kMsgTipoSelecaoInvalido);
}

// The whole company and its establishments do not share a selection: the
// first other row that says otherwise refuses the row.
void TnRuvDMEmpresaSelecao::ChecarFiliais() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnOutrasLinhas outras = OutrasLinhas(ds);
  const auto linhas = ExecutarSQL(Contexto().Conexao(), outras.sql + " ORDER BY T.SEQ", outras.parametros);
  const TnValor estab = ds.FieldByName("CODIGOESTAB").Valor();
  const TnValor inicial = ds.FieldByName("COMPETINICIAL").Valor();
  const TnValor final = ds.FieldByName("COMPETFINAL").Valor();
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    const TnValor outraEstab = linhas->FieldByName("CODIGOESTAB").Valor();
    if (FilialOuZero(outraEstab) == FilialOuZero(estab) &&
        MesmaData(linhas->FieldByName("COMPETINICIAL").Valor(), inicial) &&
        MesmaData(linhas->FieldByName("COMPETFINAL").Valor(), final))
      throw EnField("CODIGOESTAB", kMsgRegistroDuplicidade);
    if (!outraEstab.EhNulo() && estab.EhNulo()) throw EnField("CODIGOESTAB", kMsgSelecaoComFilial);
    if (outraEstab.EhNulo()) throw EnField("CODIGOESTAB", kMsgSelecaoSemFilial);
  }
}

// An establishment's ranges in the selection do not meet.
void TnRuvDMEmpresaSelecao::ChecarCompetencias() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnValor inicial = ds.FieldByName("COMPETINICIAL").Valor();
  const TnValor final = ds.FieldByName("COMPETFINAL").Valor();
  if (inicial.EhNulo() || final.EhNulo()) return;
  TnOutrasLinhas outras = OutrasLinhas(ds);
  outras.parametros.Tipado("PCOMPETINICIAL", inicial, TnTipoCampo::Date)
      .Tipado("PCOMPETFINAL", final, TnTipoCampo::Date);
  const auto linhas = ExecutarSQL(Contexto().Conexao(), outras.sql + kFaixaSeEncontra, outras.parametros, 1);
  if (linhas->RecordCount() > 0) throw EnField("CODIGOSELECAO", kMsgCompetenciaJaVinculada);
}

// ---------------------------------------------------------------- lookup twin

void TnRuvDCEmpresaSelecao::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  EdRequiredField("COMPETINICIAL", false);
  EdRequiredField("COMPETFINAL", false);
}

}  // namespace corvane

namespace nRuvDMEmpresaSelecao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEmpresaSelecao>(corvane::kFatosEmpresaSelecao),
                                   fw::Classe<corvane::TnRuvDCEmpresaSelecao>(corvane::kFatosConsultaEmpresaSelecao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEmpresaSelecao_U
