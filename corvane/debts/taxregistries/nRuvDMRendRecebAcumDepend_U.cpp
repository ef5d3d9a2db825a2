#include "nRuvDMRendRecebAcumDepend_U.h"

#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nParentescoDirf_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosRendRecebAcumDepend{
    .categoria = menu::kDirf,
    .caption = "Pensão Judicial - DIRF",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMRendRecebAcum",
    .tabela = "RENDRECEBACUMDEPEND",
    .sql = "SELECT D.* FROM RENDRECEBACUMDEPEND D "
           "ORDER BY D.CODIGOEMPRESA, D.CODIGOFUNCCONTR, D.ANOBASE, D.SEQ, D.CODIGOBENEF"};
constexpr TnFatosClasse kFatosConsultaRendRecebAcumDepend =
    ConsultaDe(kFatosRendRecebAcumDepend, {.categoria = menu::kConsultaFuncionarios,
                                           .caption = "Pensão Judicial - Rendimento Recebido Acumulado",
                                           .direito = TnDireitoClasse::NaoControlado});

// The worker's alimony beneficiaries (histories subsystem): offered only
// where that registry is installed.
constexpr const char* kLookupBeneficiario = "TnRuvDMPensaoJud";
constexpr const char* kChaveBeneficiario = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF";
}  // namespace

void TnRuvDMRendRecebAcumDepend::ConfigurarTabela() {
  TnDMClientDataSet::ConfigurarTabela();
  TnFieldDefinicao& benef = GetDefinicao("CODIGOBENEF");
  benef.SetLinkLookupCadastro(kLookupBeneficiario);
  benef.SetLinkKeyFields(kChaveBeneficiario);
  benef.SetLinkLookupResultField("NOMEBENEF");
}

void TnRuvDMRendRecebAcumDepend::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMRendRTPARRA", "CODIGOEMPRESA;CODIGOFUNCCONTR;ANOBASE;SEQ;CODIGOBENEF",
                  "CODIGOEMPRESA;CODIGOFUNCCONTR;ANOBASE;SEQ;CODIGOBENEF", "RendRTPARRA", "Detalhes"});
}

void TnRuvDMRendRecebAcumDepend::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  ProporDadosBeneficiario(!campo || IguaisSemCaixa(campo->Nome(), "DATANASC"),
                          !campo || IguaisSemCaixa(campo->Nome(), "PARENTESCO"));
}

// A beneficiary chosen brings its birth date and relationship.
void TnRuvDMRendRecebAcumDepend::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOBENEF")) ProporDadosBeneficiario(true, true);
}

// Read through the beneficiaries' registry where it is installed, else from
// its table, so that the statement gets them either way.
void TnRuvDMRendRecebAcumDepend::ProporDadosBeneficiario(bool dataNasc, bool parentesco) {
  TnClientDataSet& ds = nClientDataSet();
  if ((!dataNasc && !parentesco) || !ds.EmEdicao() || ds.FieldByName("CODIGOBENEF").EhNulo()) return;
  TnValor nascimento, relacao;
  if (LookupDisponivel("CODIGOBENEF")) {
    const TnValores v = EdFindValueDataSetLookup("CODIGOBENEF", "DATANASC;PARENTESCO");
    if (v.size() == 2) {
      nascimento = v[0];
      relacao = v[1];
    }
  } else {
    const TnParametros chave{{"E", ds.FieldByName("CODIGOEMPRESA").Valor()},
                             {"C", ds.FieldByName("CODIGOFUNCCONTR").Valor()},
                             {"B", ds.FieldByName("CODIGOBENEF").Valor()}};
    const char* condicao = "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOBENEF = :B";
    nascimento = PegarValorCampo("PENSAOJUD", "DATANASC", condicao, chave);
    relacao = PegarValorCampo("PENSAOJUD", "PARENTESCO", condicao, chave);
  }
  if (dataNasc && !nascimento.EhNulo()) ds.FieldByName("DATANASC").DefinirValor(nascimento);
  if (parentesco && !relacao.EhNulo())
    if (const auto dirf = PegarParentescoDirf(relacao.ComoString()))
      ds.FieldByName("PARENTESCO").DefinirValor(TnValor(std::to_string(*dirf)));
}

}  // namespace corvane

namespace nRuvDMRendRecebAcumDepend_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMRendRecebAcumDepend>(corvane::kFatosRendRecebAcumDepend),
    fw::Classe<corvane::TnRuvDCRendRecebAcumDepend>(corvane::kFatosConsultaRendRecebAcumDepend));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRendRecebAcumDepend_U
