/*
 * Shows the companies attached to a raise and lets a person take one out, and offers a lookup of
 * companies with their raises. Configuring the editing module turns off its insert and change
 * buttons, which leaves deletion; before a row goes, the raise and company codes are handed to
 * TnRuvDissidioUtil to clear what belongs to them. As a wizard page, the module takes the raise
 * code from the wizard's shared values and narrows its rows to it. The unit object at the end
 * pairs the classes with the facts declared at the top.
 */
#include "nRuvDMSindDissidioEmpresa_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMSindDissidio_U.h"
#include "nRuvDissidioUtil_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosSindDissidioEmpresa{
    .categoria = menu::kAreaDissidioCadastro,
    .caption = "Cadastro do Dissídio na Empresa",
    .tabela = "SINDDISSIDIOEMPRESA",
    .sql = "SELECT T.* FROM SINDDISSIDIOEMPRESA T",
    .indice = "CODIGOEMPRESA;CODIGOSINDDISSIDIOEMP",
    .areaTrabalho = "TnRuvDPAreaTrabalhoDissidio",
    .verificaSelecao = "CODIGOEMPRESA;CODIGOSINDDISSIDIOEMP"};
// The join brings in the raise's description, which the link table is not asked for. Being an
// inner join, it leaves out a link whose raise no longer exists.
constexpr TnFatosClasse kFatosConsultaSindDissidioEmpresa = ConsultaDe(
    kFatosSindDissidioEmpresa,
    {.categoria = menu::kAreaCadastroDissidio,
     .caption = "Consulta do Dissídio na Empresa",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOSINDDISSIDIOEMP, D.DESCRICAO FROM SINDDISSIDIOEMPRESA T "
            "JOIN SINDDISSIDIO D ON D.CODIGOSINDDISSIDIO = T.CODIGOSINDDISSIDIOEMP"});
// A company in two raises gives two rows, so the index needs both codes. The condition on
// establishment 1 sits in the LEFT JOIN and not in a WHERE, so a company without that
// establishment stays in the list with a null inscription and end date.
constexpr TnFatosClasse kFatosEmpresaDissidio{
    .categoria = menu::kConsultaGerenciadorEmpresas,
    .caption = "Empresas",
    .ordem = 1,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "EMPRESA",
    .sql = "SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA, ES.INSCRFEDERAL, ES.DATAENCERATIV, SD.CODIGOSINDDISSIDIO, "
           "SD.DESCRICAO, SD.CODIGOSINDICATO FROM EMPRESA E "
           "JOIN SINDDISSIDIOEMPRESA DE ON DE.CODIGOEMPRESA = E.CODIGOEMPRESA "
           "JOIN SINDDISSIDIO SD ON SD.CODIGOSINDDISSIDIO = DE.CODIGOSINDDISSIDIOEMP "
           "LEFT JOIN ESTAB ES ON ES.CODIGOEMPRESA = E.CODIGOEMPRESA AND ES.CODIGOESTAB = 1",
    .indice = "CODIGOEMPRESA;CODIGOSINDDISSIDIO"};
}  // namespace

// ---------------------------------------------------------------- companies

void TnRuvDMSindDissidioEmpresa::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  // Companies join a raise through its wizard: here they are only removed.
  ConfigurarActionForm({TnActBtnForm::Incluir, TnActBtnForm::Alterar}, false);
  GetDefinicao("CODIGOSINDDISSIDIOEMP").SetReadOnly(true);
}

// Runs while the row is still current, because both codes are read from it. The description is not
// a column of this table and is fetched from SINDDISSIDIO by code; a raise that is not found gives
// an empty text.
void TnRuvDMSindDissidioEmpresa::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  const TnClientDataSet& ds = nClientDataSet();
  const std::int64_t codigo = ds.FieldByName("CODIGOSINDDISSIDIOEMP").ComoInt64();
  const TnValor descricao =
      PegarValorCampo("SINDDISSIDIO", "DESCRICAO", "CODIGOSINDDISSIDIO = :D", {{"D", TnValor(codigo)}});
  TnRuvDissidioUtil::RemoverDissidio(codigo, descricao.EhNulo() ? std::string() : descricao.ComoString(),
                                     ds.FieldByName("CODIGOEMPRESA").ComoInteger());
}

void TnRuvDMSindDissidioEmpresa::Show() {
  const std::int64_t codigo = CodigoDissidioDoAssistente(wizard_);
  TnClientDataSet& ds = nClientDataSet();
  // The filter applies in web mode outside the HTTP executable, with a positive raise code. A row
  // being inserted is left alone, and a missing or unreadable code arrives as 0 and ends here.
  if (!EhWeb() || EhHttpExe() || ds.State() == TnDataSetState::dsInsert || codigo <= 0) return;
  ds.SetFilter("CODIGOSINDDISSIDIOEMP = " + std::to_string(codigo));
  ds.SetFiltered(true);
  if (!ds.IsEmpty()) ds.Edit();
}

void TnRuvDCEmpresaDissidio::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("DATAENCERATIV").SetDisplayLabel("Encerramento Atividades");
  GetDefinicao("CODIGOSINDICATO").SetDisplayLabel("Sindicato");
}

// Reads the value by row index, so the current record does not matter. An absent column, an index
// out of range or a null date gives no colour. With today at 10 March, an end date of 10 March
// gives "red" and 11 March gives an empty text.
std::string TnRuvDCEmpresaDissidio::CorDaLinha(int linha) const {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField* encerramento = ds.FindField("DATAENCERATIV");
  if (!encerramento || linha < 0 || linha >= ds.RecordCount()) return {};
  const TnValor data = ds.Valor(linha, encerramento->Indice());
  return !data.EhNulo() && !(TnData::Hoje() < data.ComoData()) ? "red" : "";
}

}  // namespace corvane

namespace nRuvDMSindDissidioEmpresa_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMSindDissidioEmpresa>(corvane::kFatosSindDissidioEmpresa),
    fw::Classe<corvane::TnRuvDCSindDissidioEmpresa>(corvane::kFatosConsultaSindDissidioEmpresa),
    fw::Classe<corvane::TnRuvDCEmpresaDissidio>(corvane::kFatosEmpresaDissidio));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSindDissidioEmpresa_U
