#include "nRuvDMImpXMLGravarAltDep_U.h"

#include "nImpXMLAltCadastralGravar_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosAltDepGravar{.caption = "Alt. Cadastral Dependente",
                                           .tabela = "IMPXMLALTDEPGRAVAR",
                                           .sql = "SELECT T.* FROM IMPXMLALTDEPGRAVAR T",
                                           .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAALTERACAO"};
constexpr TnFatosClasse kFatosConsultaAltDepGravar =
    ConsultaDe(kFatosAltDepGravar, {.caption = "Alt. Cadastral Dependente"});

// Every dependant of each S-2205, in the order the event lists them.
const std::string kSelecaoAltDep =
    SelecaoAltCadastral("S2205DEP",
                        "R.SEQ, R.TPDEP, R.NMDEP, R.DTNASCTO, R.SEXODEP, R.CPFDEP, R.DEPIRRF, R.DEPSF, R.INCTRAB",
                        " JOIN XML2205DEPENDENTE R ON R.CODIGOEMPRESA = E.CODIGOEMPRESA AND R.IDEVENTO = E.IDEVENTO") +
    " ORDER BY 1, 4, 5";

}  // namespace

std::string TnRuvDMImpXMLAltDepGravar::SelecaoGravar() const { return kSelecaoAltDep; }

// Never 1; the duplicate is the same dependant (type, name, birth) of the
// same worker. The certificate counts as delivered on the alteration's date.
std::optional<TnLinhaGravar> TnRuvDMImpXMLAltDepGravar::LinhaGravar(TnDMConexao&, int,
                                                                    const TnClientDataSet& s) {
  TnLinhaGravar linha = LinhaDaAltCadastral(s);
  const std::string cpf = TextoGravar(s, "CPFDEP");
  auto& c = linha.colunas;
  c.emplace_back("TPDEP", s.FieldByName("TPDEP").Valor());
  c.emplace_back("NMDEP", s.FieldByName("NMDEP").Valor());
  c.emplace_back("DTNASCTO", s.FieldByName("DTNASCTO").Valor());
  c.emplace_back("SEXODEP", TnValor(SexoImportado(TextoGravar(s, "SEXODEP"))));
  c.emplace_back("CPFDEP", TnValor(cpf.empty() ? std::string("0") : FormatarInscrFederal(tifCPF, cpf)));
  for (const char* flag : {"DEPIRRF", "DEPSF", "INCTRAB"})
    c.emplace_back(flag, TnValor(SimNaoImportado(TextoGravar(s, flag))));
  c.emplace_back("ENTREGACERT", linha.data);
  linha.comparacao = TextoDasColunas(linha, {"CPFFUNC", "TPDEP", "NMDEP", "DTNASCTO"});
  return linha;
}

// The same date and the same worker: one staged dependant holds the whole alteration.
bool TnRuvDMImpXMLAltDepGravar::MesmaAlteracao(const TnClientDataSet& estagiada, const TnLinhaGravar& linha) const {
  return TextoGravar(estagiada, "CPFFUNC") == ValorColunaGravar(linha, "CPFFUNC").ComoString();
}

}  // namespace corvane

namespace nRuvDMImpXMLGravarAltDep_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMImpXMLAltDepGravar>(corvane::kFatosAltDepGravar),
                                   fw::Classe<corvane::TnRuvDCImpXMLAltDepGravar>(corvane::kFatosConsultaAltDepGravar));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpXMLGravarAltDep_U
