#include "nRuvDMAliquotaINSS_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMFaixaBase_U.h"
#include "nRuvUtilSalarial_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosAliquotaINSS{.categoria = menu::kValores,
                                           .caption = "Alíquotas INSS",
                                           .ordem = 40,
                                           .tabela = "ALIQUOTAINSS",
                                           .sql = "SELECT A.* FROM ALIQUOTAINSS A ORDER BY A.CLASSE"};
constexpr TnFatosClasse kFatosConsultaAliquotaINSS =
    ConsultaDe(kFatosAliquotaINSS, {.categoria = menu::kConsultaValores,
                                    .caption = "Alíquota do INSS",
                                    .ordem = 20,
                                    .direito = TnDireitoClasse::NaoControlado});

const std::vector<std::string> kTodasAsClasses = {};
const std::vector<std::string> kPropriaClasse = {"CLASSE"};

std::vector<TnLimitesFaixa> FaixasSalario(TnClientDataSet& ds) {
  return LimitesDoGrupo(ds, kTodasAsClasses, "FAIXAINICIALSAL", "FAIXAFINALSAL", kPropriaClasse);
}
}  // namespace

void TnRuvDMAliquotaINSS::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  nClientDataSet().FieldByName("FAIXAINICIALSAL").DefinirValor(InicioProximaFaixa(FaixasSalario(nClientDataSet())));
}

void TnRuvDMAliquotaINSS::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  ChecarFaixaSalario();
  const TnField& contribDe = ds.FieldByName("FAIXAINICCONTRIB");
  const TnField& contribAte = ds.FieldByName("FAIXAFINALCONTRIB");
  ChecarCampo(!contribDe.EhNulo() && !contribAte.EhNulo() && contribDe.ComoDecimal() > contribAte.ComoDecimal(),
              "FAIXAINICCONTRIB", kMsgFaixaContribInvertida);
  const TnField& salDe = ds.FieldByName("FAIXAINICIALSAL");
  const TnField& salAte = ds.FieldByName("FAIXAFINALSAL");
  ChecarCampo(!salDe.EhNulo() && !salAte.EhNulo() && salDe.ComoDecimal() > salAte.ComoDecimal(), "FAIXAINICIALSAL",
              kMsgFaixaSalarioInvertida);
  ChecarCampo(InteiroOuZero(ds.FieldByName("MESESPERMAN")) < 1, "MESESPERMAN", kMsgMesesPermanencia);
}

// Over every class: ranges that touch at one value conflict. A class is not
// compared with itself, so changing its own range is not a conflict.
void TnRuvDMAliquotaINSS::ChecarFaixaSalario() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& de = ds.FieldByName("FAIXAINICIALSAL");
  const TnField& ate = ds.FieldByName("FAIXAFINALSAL");
  if (de.EhNulo() || ate.EhNulo()) return;  // the required check names the field
  if (LimitesConflitam({de.ComoDecimal(), ate.ComoDecimal()}, FaixasSalario(ds)))
    throw std::runtime_error(kMsgFaixaSalarioConflita);
}

}  // namespace corvane

namespace nRuvDMAliquotaINSS_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMAliquotaINSS>(corvane::kFatosAliquotaINSS),
                                   fw::Classe<corvane::TnRuvDCAliquotaINSS>(corvane::kFatosConsultaAliquotaINSS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMAliquotaINSS_U
