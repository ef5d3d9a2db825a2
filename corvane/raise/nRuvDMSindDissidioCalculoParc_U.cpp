/*
 * Registers two lists, a raise's instalments and their items, and joins them as master and detail
 * when the master is created. Once configured, both refuse typing. As a wizard page the master
 * narrows itself to rows with a raise and passes the current row's raise on when the user goes
 * ahead or the page is hidden.
 */
#include "nRuvDMSindDissidioCalculoParc_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosSindDissidioCalculoParc{
    .categoria = menu::kCadastroDissidio,
    .caption = "Parcelas Cálculo Dissídio",
    .tabela = "SINDDISSIDIOCALCULOPARC",
    .sql = "SELECT T.* FROM SINDDISSIDIOCALCULOPARC T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULODISSIDIO, "
           "T.CODIGOFUNCCONTR, T.CODIGOSINDDISSIDIOEMP, T.NUMPARCELA",
    .indice = "CODIGOEMPRESA;CODIGOPERCALCULODISSIDIO;CODIGOFUNCCONTR;CODIGOSINDDISSIDIOEMP;NUMPARCELA"};
// The detail borrows the master's access right by class name, so that string must follow any
// renaming of the master. Its key is the master's five columns plus SEQ.
constexpr TnFatosClasse kFatosSindDissidioCalculoParcDet{
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMSindDissidioCalculoParc",
    .tabela = "SINDDISSIDIOCALCULOPARCDET",
    .sql = "SELECT T.* FROM SINDDISSIDIOCALCULOPARCDET T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULODISSIDIO, "
           "T.CODIGOFUNCCONTR, T.CODIGOSINDDISSIDIOEMP, T.NUMPARCELA, T.SEQ",
    .indice = "CODIGOEMPRESA;CODIGOPERCALCULODISSIDIO;CODIGOFUNCCONTR;CODIGOSINDDISSIDIOEMP;NUMPARCELA;SEQ"};

// Serves as both sides of the link, so the columns must bear the same names in both tables.
// Without NUMPARCELA an instalment would show the items of its siblings.
constexpr const char* kLigacaoParcelas = "CODIGOEMPRESA;CODIGOPERCALCULODISSIDIO;CODIGOFUNCCONTR;NUMPARCELA;CODIGOSINDDISSIDIOEMP";

// The calculation writes the rows: nobody types them.
void SomenteLeitura(TnDMClientDataSet& dm) {
  dm.nClientDataSet().ReadOnly = true;
  HabilitaDesabilitaActions(dm.ActionsDataSet(),
                            {TnDataSetAction::Insert, TnDataSetAction::Delete, TnDataSetAction::Edit}, false);
}

}  // namespace

void TnRuvDMSindDissidioCalculoParc::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({kClasseSindDissidioCalculoParcDet, kLigacaoParcelas, kLigacaoParcelas, "", "Itens"});
}

void TnRuvDMSindDissidioCalculoParc::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  SomenteLeitura(*this);
}

// Rows with raise code 0 are filtered out. The registered step captures this page, which must
// therefore live as long as the wizard may call it.
void TnRuvDMSindDissidioCalculoParc::Show() {
  TnClientDataSet& ds = nClientDataSet();
  ds.SetFilter("CODIGOSINDDISSIDIOEMP > 0 ");
  ds.SetFiltered(true);
  if (wizard_) wizard_->RegistrarProximo(*this, [this] { GuardarDissidio(); });
}

// Without a wizard, a row or a raise code nothing is written, so a value stored earlier stays.
void TnRuvDMSindDissidioCalculoParc::GuardarDissidio() {
  if (!wizard_) return;
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.IsEmpty()) return;
  const TnField& codigo = ds.FieldByName("CODIGOSINDDISSIDIOEMP");
  if (!codigo.EhNulo()) wizard_->SetValor("CODIGOSINDDISSIDIOEMP", codigo.ComoString());
}

void TnRuvDMSindDissidioCalculoParcDet::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  SomenteLeitura(*this);
}

}  // namespace corvane

namespace nRuvDMSindDissidioCalculoParc_U {
namespace {
// The detail is registered too because the master refers to it by class name only.
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMSindDissidioCalculoParc>(corvane::kFatosSindDissidioCalculoParc),
    fw::Classe<corvane::TnRuvDMSindDissidioCalculoParcDet>(corvane::kFatosSindDissidioCalculoParcDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSindDissidioCalculoParc_U
