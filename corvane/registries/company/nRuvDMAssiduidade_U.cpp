#include "nRuvDMAssiduidade_U.h"

#include <cstdint>
#include <initializer_list>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "nRuvDMFaixaBase_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kClasseItem = "TnRuvDMAssiduidadeItem";
constexpr const char* kClasseDetalhe = "TnRuvDMAssiduidadeDetalhe";

constexpr unsigned Formas(std::initializer_list<int> formas) {
  unsigned bits = 0;
  for (int f : formas) bits |= 1u << f;
  return bits;
}

struct TnReferencia {
  const char* coluna;
  unsigned formas;  // a bit per form of calculation
  bool editavel;    // the hour limits are never typed in the form
};

// Which reference column a form of calculation uses (the value list offers
// 1 to 4; 0 and 5 to 8 are the forms of days and hours the calculation knows).
constexpr TnReferencia kReferencias[] = {
    {"REFDIAINICIAL", Formas({0, 1, 2, 3, 4}), true}, {"REFDIAFINAL", Formas({0, 1, 2, 3, 4}), true},
    {"REFHORASINICIAL", Formas({5, 6, 7, 8}), false}, {"REFHORASFINAL", Formas({5, 6, 7, 8}), false},
    {"REFDIA", Formas({0, 2, 6}), true},              {"REFHORAS", Formas({4, 8}), true},
    {"REFVALOR", Formas({1, 3, 5, 7}), true},
};

const TnReferencia* Referencia(std::string_view coluna) {
  for (const TnReferencia& r : kReferencias)
    if (IguaisSemCaixa(r.coluna, coluna)) return &r;
  return nullptr;
}

bool Sim(const TnDMClientDataSet& dm, std::string_view campo) {
  const TnClientDataSet& ds = dm.nClientDataSet();
  if (!ds.Active() || (!ds.EmEdicao() && ds.IsEmpty())) return false;
  const TnField* f = ds.FindField(campo);
  return f && !f->EhNulo() && f->ComoString() == "1";
}

}  // namespace

bool ReferenciaSeAplica(std::string_view coluna, int formaCalculo) {
  const TnReferencia* r = Referencia(coluna);
  return r && formaCalculo >= 0 && formaCalculo < 32 && ((r->formas >> formaCalculo) & 1u) != 0;
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosAssiduidade{.categoria = menu::kCalculo,
                                          .caption = "Prêmio Assiduidade",
                                          .ordem = 55,
                                          .tabela = "ASSIDUIDADE",
                                          .sql = "SELECT T.* FROM ASSIDUIDADE T ORDER BY T.CODIGOASSIDUIDADE"};
constexpr TnFatosClasse kFatosAssiduidadeItem{
    .categoria = menu::kCalculo,
    .caption = "Assiduidade",
    .ordem = 20,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMAssiduidade",
    .tabela = "ASSIDUIDADEITEM",
    .sql = "SELECT T.* FROM ASSIDUIDADEITEM T ORDER BY T.CODIGOASSIDUIDADE, T.DATAINICIAL"};
constexpr TnFatosClasse kFatosAssiduidadeDetalhe{
    .categoria = menu::kCalculo,
    .caption = "Prêmio Assiduidade Detalhe",
    .ordem = 55,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMAssiduidade",
    .tabela = "ASSIDUIDADEDETALHE",
    .sql = "SELECT T.* FROM ASSIDUIDADEDETALHE T ORDER BY T.CODIGOASSIDUIDADE, T.DATAINICIAL, T.SEQ"};
}  // namespace

// ---------------------------------------------------------------- audit

void TnRuvDMAssiduidadeBase::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (campo || ds.State() != TnDataSetState::dsInsert) return;
  TnField& usuario = ds.FieldByName("CODIGOUSUARIO");
  if (usuario.EhNulo()) usuario.DefinirValor(static_cast<std::int16_t>(TemContexto() ? Contexto().CodigoUsuario() : 0));
  TnField& quando = ds.FieldByName("DATAHORALCTO");
  if (quando.EhNulo()) quando.DefinirValor(TnDataHora::Agora());
  MarcarOrigemDigitada(ds);
}

void TnRuvDMAssiduidadeBase::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  MarcarOrigemDigitada(nClientDataSet());
}

// ---------------------------------------------------------------- the bonus

void TnRuvDMAssiduidade::DataModuleCreate() {
  TnRuvDMAssiduidadeBase::DataModuleCreate();
  AddInfoDetalhe({kClasseItem, "CODIGOASSIDUIDADE", "CODIGOASSIDUIDADE", "", "Assiduidade"});
}

// The bands open under this bonus's competences follow its switches at once.
void TnRuvDMAssiduidade::nClientDataSetChange(TnField& campo) {
  TnRuvDMAssiduidadeBase::nClientDataSetChange(campo);
  if (!IguaisSemCaixa(campo.Nome(), "LIMITEVALOR") && !IguaisSemCaixa(campo.Nome(), "AVALIARTEMPOSERVICO")) return;
  for (TnDMClientDataSet* item : Detalhes())
    for (TnDMClientDataSet* faixas : item->Detalhes())
      if (auto* detalhe = dynamic_cast<TnRuvDMAssiduidadeDetalhe*>(faixas)) detalhe->MostrarColunasDoBonus(*this);
}

// ---------------------------------------------------------------- competences

// The bands of a competence show under its grid, each competence's own.
void TnRuvDMAssiduidadeItem::DataModuleCreate() {
  TnRuvDMAssiduidadeBase::DataModuleCreate();
  AddInfoDetalhe({.classe = kClasseDetalhe,
                  .camposMestre = "CODIGOASSIDUIDADE;DATAINICIAL",
                  .camposDetalhe = "CODIGOASSIDUIDADE;DATAINICIAL",
                  .nome = "",
                  .titulo = "Prêmio Assiduidade Detalhe",
                  .emGrade = true});
}

// ---------------------------------------------------------------- bands

// No row, or a row without one, is the form 0.
int TnRuvDMAssiduidadeDetalhe::FormaCalculo() const {
  const TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active() || (!ds.EmEdicao() && ds.IsEmpty())) return 0;
  const TnField& forma = ds.FieldByName("FORMACALCULO");
  return forma.EhNulo() ? 0 : forma.ComoInteger();
}

// A reference the form of calculation does not use is emptied while the row
// is typed, so that the calculation never reads a stale one; nothing is
// refused. The hour limits, never typed here, are left as they came.
void TnRuvDMAssiduidadeDetalhe::LimparReferenciasQueNaoSeAplicam() {
  if (!nClientDataSet().EmEdicao()) return;
  const int forma = FormaCalculo();
  for (const TnReferencia& r : kReferencias)
    if (r.editavel && !ReferenciaSeAplica(r.coluna, forma)) EdClearField(r.coluna);
}

void TnRuvDMAssiduidadeDetalhe::ConfigurarReferencias() {
  const int forma = FormaCalculo();
  for (const TnReferencia& r : kReferencias) {
    const bool usa = r.editavel && ReferenciaSeAplica(r.coluna, forma);
    EdEnabledField(r.coluna, usa);
    EdRequiredField(r.coluna, usa);
    if (!r.editavel) EdVisibleField(r.coluna, false);
  }
}

void TnRuvDMAssiduidadeDetalhe::ConfigurarCampo(TnField* campo) {
  TnRuvDMAssiduidadeBase::ConfigurarCampo(campo);
  if (campo && !IguaisSemCaixa(campo->Nome(), "FORMACALCULO")) return;
  LimparReferenciasQueNaoSeAplicam();
  ConfigurarReferencias();
}

void TnRuvDMAssiduidadeDetalhe::ValidarDado() {
  TnRuvDMAssiduidadeBase::ValidarDado();
  LimparReferenciasQueNaoSeAplicam();
}

void TnRuvDMAssiduidadeDetalhe::nClientDataSetChange(TnField& campo) {
  TnRuvDMAssiduidadeBase::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "FORMACALCULO")) ChecarConfigurarCampo(campo);
}

// The controls follow the row shown, not the last one typed.
void TnRuvDMAssiduidadeDetalhe::nClientDataSetAfterInsert() {
  TnRuvDMAssiduidadeBase::nClientDataSetAfterInsert();
  ConfigurarReferencias();
}

void TnRuvDMAssiduidadeDetalhe::nClientDataSetAfterScroll() {
  TnRuvDMAssiduidadeBase::nClientDataSetAfterScroll();
  ConfigurarReferencias();
}

// Linked to a competence (and again on each of its rows): the bonus above it
// decides the two optional columns.
void TnRuvDMAssiduidadeDetalhe::nClientDataSetAfterRefresh() {
  TnRuvDMAssiduidadeBase::nClientDataSetAfterRefresh();
  if (const TnDMClientDataSet* item = DmMaster())
    if (const TnDMClientDataSet* bonus = item->DmMaster()) MostrarColunasDoBonus(*bonus);
}

void TnRuvDMAssiduidadeDetalhe::MostrarColunasDoBonus(const TnDMClientDataSet& bonus) {
  EdVisibleField("LIMITEVALOR", Sim(bonus, "LIMITEVALOR"));
  EdVisibleField("MESTEMPOSERV", Sim(bonus, "AVALIARTEMPOSERVICO"));
}

}  // namespace corvane

namespace nRuvDMAssiduidade_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMAssiduidade>(corvane::kFatosAssiduidade),
                                   fw::Classe<corvane::TnRuvDMAssiduidadeItem>(corvane::kFatosAssiduidadeItem),
                                   fw::Classe<corvane::TnRuvDMAssiduidadeDetalhe>(corvane::kFatosAssiduidadeDetalhe));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAssiduidade_U
