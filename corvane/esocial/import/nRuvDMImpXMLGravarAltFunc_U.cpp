#include "nRuvDMImpXMLGravarAltFunc_U.h"

#include "nImpXMLAltCadastralGravar_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosAltFuncGravar{.caption = "Alt. Cadastral Funcionário",
                                            .tabela = "IMPXMLALTFUNCGRAVAR",
                                            .sql = "SELECT T.* FROM IMPXMLALTFUNCGRAVAR T",
                                            .indice = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAALTERACAO"};
constexpr TnFatosClasse kFatosConsultaAltFuncGravar =
    ConsultaDe(kFatosAltFuncGravar, {.caption = "Alt. Cadastral Funcionário"});

// The worker's data of each S-2205, with its contact, address and deficiency
// groups when the event has them.
const std::string kSelecaoAltFunc =
    SelecaoAltCadastral(
        "S2205FUNC",
        "D.NMTRAB, D.NMSOC, D.SEXO, D.RACACOR, D.ESTCIV, D.GRAUINSTR, T.FONEPRINC, T.EMAILPRINC, N.TPLOGRAD, "
        "N.DSCLOGRAD, N.NRLOGRAD, N.BAIRRO, N.CEP, N.CODMUNIC, N.UF, F.DEFFISICA, F.DEFVISUAL, F.DEFAUDITIVA, "
        "F.DEFMENTAL, F.DEFINTELECTUAL, F.REABREADAP, F.INFOCOTA",
        " JOIN XML2205DADOSTRABALHADOR D ON D.CODIGOEMPRESA = E.CODIGOEMPRESA AND D.IDEVENTO = E.IDEVENTO"
        " LEFT JOIN XML2205CONTATO T ON T.CODIGOEMPRESA = E.CODIGOEMPRESA AND T.IDEVENTO = E.IDEVENTO"
        " LEFT JOIN XML2205ENDERECO N ON N.CODIGOEMPRESA = E.CODIGOEMPRESA AND N.IDEVENTO = E.IDEVENTO"
        " LEFT JOIN XML2205INFODEFICIENCIA F ON F.CODIGOEMPRESA = E.CODIGOEMPRESA AND F.IDEVENTO = E.IDEVENTO") +
    " ORDER BY 1, 4";

constexpr const char* kColunasTexto[] = {"NMTRAB",   "NMSOC",    "FONEPRINC", "EMAILPRINC", "TPLOGRAD",
                                         "DSCLOGRAD", "NRLOGRAD", "BAIRRO",    "CEP",        "UF"};
constexpr const char* kFlags[] = {"DEFFISICA", "DEFVISUAL",  "DEFAUDITIVA", "DEFMENTAL",
                                  "DEFINTELECTUAL", "REABREADAP", "INFOCOTA"};

}  // namespace

std::string TnRuvDMImpXMLAltFuncGravar::SelecaoGravar() const { return kSelecaoAltFunc; }

// Never 1; the duplicate is the same CPF with the same data in every column.
std::optional<TnLinhaGravar> TnRuvDMImpXMLAltFuncGravar::LinhaGravar(TnDMConexao&, int,
                                                                     const TnClientDataSet& s) {
  TnLinhaGravar linha = LinhaDaAltCadastral(s);
  auto& c = linha.colunas;
  for (const char* coluna : kColunasTexto) c.emplace_back(coluna, s.FieldByName(coluna).Valor());
  c.emplace_back("SEXO", TnValor(SexoImportado(TextoGravar(s, "SEXO"))));
  c.emplace_back("RACACOR", s.FieldByName("RACACOR").Valor());
  c.emplace_back("ESTADOCIVIL", s.FieldByName("ESTCIV").Valor());
  c.emplace_back("GRAUINSTR", TnValor(static_cast<std::int16_t>(InteiroDeTextoOuZero(TextoGravar(s, "GRAUINSTR")))));
  c.emplace_back("CODMUNIC", s.FieldByName("CODMUNIC").Valor());
  for (const char* flag : kFlags) c.emplace_back(flag, TnValor(SimNaoImportado(TextoGravar(s, flag))));
  linha.comparacao = TextoDasColunas(
      linha, {"CPFFUNC", "NMTRAB", "NMSOC", "SEXO", "RACACOR", "ESTADOCIVIL", "GRAUINSTR", "FONEPRINC", "EMAILPRINC",
              "TPLOGRAD", "DSCLOGRAD", "NRLOGRAD", "BAIRRO", "CEP", "CODMUNIC", "UF", "DEFFISICA", "DEFVISUAL",
              "DEFAUDITIVA", "DEFMENTAL", "DEFINTELECTUAL", "REABREADAP", "INFOCOTA"});
  return linha;
}

// The same date and the same CPF.
bool TnRuvDMImpXMLAltFuncGravar::MesmaAlteracao(const TnClientDataSet& estagiada, const TnLinhaGravar& linha) const {
  return TextoGravar(estagiada, "CPFFUNC") == ValorColunaGravar(linha, "CPFFUNC").ComoString();
}

}  // namespace corvane

namespace nRuvDMImpXMLGravarAltFunc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMImpXMLAltFuncGravar>(corvane::kFatosAltFuncGravar),
                                   fw::Classe<corvane::TnRuvDCImpXMLAltFuncGravar>(corvane::kFatosConsultaAltFuncGravar));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpXMLGravarAltFunc_U
