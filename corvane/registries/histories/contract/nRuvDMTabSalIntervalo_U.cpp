#include "nRuvDMTabSalIntervalo_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kTabelaFaixas = "TABSALINTERVALO";
constexpr const char* kCampoInicial = "Inicial";
constexpr const char* kCampoFinal = "final";

// The grid has no other screen to be opened from: its menu item is how the
// web client reaches it.
constexpr TnFatosClasse kFatosTabSalIntervalo{.categoria = menu::kSalarios,
                                              .caption = "Percentuais",
                                              .ordem = 30,
                                              .direito = TnDireitoClasse::NaoControlado,
                                              .tabela = kTabelaFaixas,
                                              .indice = "INICIAL"};

}  // namespace

// No statement: the dataset starts active and empty, with the declared
// fields, and keeps no change log, so that a save hands its provider nothing
// to write.
void TnRuvDMTabSalIntervalo::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  ds.DefinirFonte(nullptr);
  ds.SetnLogChanges(false);
  if (ds.FieldCount() > 0) return;
  const auto dicionario = TnDicionario::Instancia();
  for (const TnColunaDef& c : dicionario->PegarTabela(kTabelaFaixas).colunas) ds.AdicionarCampo(c.nome, c.tipo);
}

// A new band starts one cent above the last one, unless the last one ends at
// the largest value.
void TnRuvDMTabSalIntervalo::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  const TnDecimal anterior = MaiorFinal();
  if (anterior >= TnDecimal::DeTexto(kMaiorValorFaixaSalarial)) return;
  nClientDataSet().FieldByName(kCampoInicial).DefinirValor(TnValor(anterior + TnDecimal::DeTexto("0.01")));
}

// A band starts above the final value of the band before it, whether it is
// new or an earlier band being corrected.
void TnRuvDMTabSalIntervalo::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  const TnDecimal inicial = DecimalOuZero(nClientDataSet().FieldByName(kCampoInicial));
  if (inicial <= FinalDaFaixaAnterior(inicial)) throw std::runtime_error(kMsgValorInicialMenorQueAnterior);
}

TnDecimal TnRuvDMTabSalIntervalo::FinalDaFaixaAnterior(const TnDecimal& inicial) {
  TnClientDataSet& ds = nClientDataSet();
  const bool editando = ds.State() == TnDataSetState::dsEdit;
  const TnBookmark propria = editando ? ds.GetBookmark() : TnBookmark{};
  TnClientDataSet faixas;
  faixas.CloneCursor(ds);
  bool achou = false;
  TnDecimal maiorInicial, finalAnterior;
  for (faixas.First(); !faixas.Eof(); faixas.Next()) {
    if (editando && faixas.GetBookmark() == propria) continue;
    const TnDecimal outra = DecimalOuZero(faixas.FieldByName(kCampoInicial));
    if (outra > inicial || (achou && outra <= maiorInicial)) continue;
    achou = true;
    maiorInicial = outra;
    finalAnterior = DecimalOuZero(faixas.FieldByName(kCampoFinal));
  }
  return finalAnterior;
}

TnDecimal TnRuvDMTabSalIntervalo::MaiorFinal() {
  TnClientDataSet faixas;
  faixas.CloneCursor(nClientDataSet());
  TnDecimal maior;
  for (faixas.First(); !faixas.Eof(); faixas.Next()) {
    const TnDecimal fim = DecimalOuZero(faixas.FieldByName(kCampoFinal));
    if (fim > maior) maior = fim;
  }
  return maior;
}

}  // namespace corvane

namespace nRuvDMTabSalIntervalo_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMTabSalIntervalo>(corvane::kFatosTabSalIntervalo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMTabSalIntervalo_U
