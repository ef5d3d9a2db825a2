#include "nRuvDMSeguro_U.h"

#include <functional>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosSeguro{.categoria = menu::kValores,
                                     .caption = "Seguros",
                                     .ordem = 70,
                                     .tabela = "SEGURO",
                                     .sql = "SELECT T.* FROM SEGURO T ORDER BY T.CODIGOSEGURO"};
constexpr TnFatosClasse kFatosConsultaSeguro = ConsultaDe(kFatosSeguro, {.categoria = menu::kConsultaValores,
                                                                         .caption = "Seguro",
                                                                         .ordem = 60,
                                                                         .direito = TnDireitoClasse::NaoControlado});
constexpr TnFatosClasse kFatosSeguroClasse{
    .categoria = menu::kValores,
    .caption = "Classes do Seguro",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMSeguro",
    .tabela = "SEGUROCLASSE",
    .sql = "SELECT T.* FROM SEGUROCLASSE T ORDER BY T.CODIGOSEGURO, T.LIMITEDE"};
constexpr TnFatosClasse kFatosConsultaSeguroClasse =
    ConsultaDe(kFatosSeguroClasse, {.categoria = menu::kConsultaValores,
                                    .caption = "Classe de Valores do Seguro",
                                    .direito = TnDireitoClasse::NaoControlado});

const TnDecimal kCentavo = TnDecimal::DeTexto("0.01");

// Each saved or pending class of the insurance, in the module's order, but
// the row being edited.
void ParaCadaClasse(TnClientDataSet& ds, const TnValor& seguro,
                    const std::function<void(const TnDecimal& de, const TnDecimal& ate)>& f) {
  TnClientDataSet copia;
  copia.CloneCursor(ds);
  for (copia.First(); !copia.Eof(); copia.Next()) {
    const TnField& codigo = copia.FieldByName("CODIGOSEGURO");
    const TnField& de = copia.FieldByName("LIMITEDE");
    const TnField& ate = copia.FieldByName("LIMITEATE");
    if (codigo.EhNulo() || codigo.ComoInteger() != seguro.ComoInt64() || de.EhNulo() || ate.EhNulo()) continue;
    f(de.ComoDecimal(), ate.ComoDecimal());
  }
}

}  // namespace

// ---------------------------------------------------------------- insurance

void TnRuvDMSeguro::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMSeguroClasse", "CodigoSeguro", "CodigoSeguro", "", "Classes do Seguro"});
}

void TnRuvDCSeguro::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "NOMESEGURO");
}

// ---------------------------------------------------------------- classes

// A new class starts where the insurance's last one ends.
void TnRuvDMSeguroClasse::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  TnClientDataSet& ds = nClientDataSet();
  const TnValor seguro = ds.FieldByName("CODIGOSEGURO").Valor();
  if (seguro.EhNulo()) return;
  std::optional<TnDecimal> ultimo;
  ParaCadaClasse(ds, seguro, [&ultimo](const TnDecimal&, const TnDecimal& ate) {
    if (!ultimo || *ultimo < ate) ultimo = ate;
  });
  if (ultimo) ds.FieldByName("LIMITEDE").DefinirValor(*ultimo + kCentavo);
}

// Touching counts as overlapping; the row itself is the class of the same
// lower limit (the lower limit is part of the key).
void TnRuvDMSeguroClasse::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  TnClientDataSet& ds = nClientDataSet();
  const TnField& de = ds.FieldByName("LIMITEDE");
  const TnField& ate = ds.FieldByName("LIMITEATE");
  if (de.EhNulo() || ate.EhNulo()) return;
  const TnDecimal novoDe = de.ComoDecimal();
  const TnDecimal novoAte = ate.ComoDecimal();
  if (novoDe > novoAte) throw std::runtime_error(kMsgLimiteInferiorMaior);
  bool conflita = false;
  ParaCadaClasse(ds, ds.FieldByName("CODIGOSEGURO").Valor(), [&](const TnDecimal& outroDe, const TnDecimal& outroAte) {
    if (outroDe != novoDe && outroDe <= novoAte && outroAte >= novoDe) conflita = true;
  });
  if (conflita) throw std::runtime_error(kMsgLimitesConflitam);
}

void TnRuvDCSeguroClasse::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "LIMITEATE");
}

}  // namespace corvane

namespace nRuvDMSeguro_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMSeguro>(corvane::kFatosSeguro),
                                   fw::Classe<corvane::TnRuvDCSeguro>(corvane::kFatosConsultaSeguro),
                                   fw::Classe<corvane::TnRuvDMSeguroClasse>(corvane::kFatosSeguroClasse),
                                   fw::Classe<corvane::TnRuvDCSeguroClasse>(corvane::kFatosConsultaSeguroClasse));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSeguro_U
