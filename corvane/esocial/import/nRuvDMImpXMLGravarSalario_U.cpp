#include "nRuvDMImpXMLGravarSalario_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosSalarioGravar{.caption = "Salário - Histórico",
                                            .tabela = "IMPXMLSALARIOGRAVAR",
                                            .sql = "SELECT T.* FROM IMPXMLSALARIOGRAVAR T",
                                            .indice = "SEQ;CODIGOEMPRESA;CODIGOFUNCCONTR"};
constexpr TnFatosClasse kFatosConsultaSalarioGravar =
    ConsultaDe(kFatosSalarioGravar, {.caption = "Salário - Histórico"});

// The fixed salary of each S-2206 alteration with its date of effect, and of
// each S-2306 alteration (no date of effect).
const std::string kSelecaoSalario =
    "SELECT C.CODIGOFUNCCONTR, I.COLABORADOR, A.DTALTERACAO, A.DTEF, R.VRSALFX" +
    ContratosComAlteracaoPronta(
        "S2206E2306",
        " JOIN XML2206EVTALTCONTRATUAL E ON " + MesmoTrabalhadorImpXML("E", true) +
            " JOIN XML2206ALTCONTRATUAL A ON A.CODIGOEMPRESA = E.CODIGOEMPRESA AND A.IDEVENTO = E.IDEVENTO"
            " JOIN XML2206REMUNERACAO R ON R.CODIGOEMPRESA = E.CODIGOEMPRESA AND R.IDEVENTO = E.IDEVENTO") +
    " UNION ALL SELECT C.CODIGOFUNCCONTR, I.COLABORADOR, A.DTALTERACAO, CAST(NULL AS DATE), R.VRSALFX" +
    ContratosComAlteracaoPronta(
        "S2206E2306",
        " JOIN XML2306IDETRABSEMVINCULO E ON " + MesmoTrabalhadorImpXML("E", true) +
            " JOIN XML2306INFOTSVALTERACAO A ON A.CODIGOEMPRESA = E.CODIGOEMPRESA AND A.IDEVENTO = E.IDEVENTO"
            " JOIN XML2306REMUNERACAO R ON R.CODIGOEMPRESA = E.CODIGOEMPRESA AND R.IDEVENTO = E.IDEVENTO") +
    " ORDER BY 1, 3";

std::string TextoSalario(const TnValor& salario) {
  return salario.EhNulo() ? std::string() : TnValor(salario.ComoDecimal(2)).ComoString();
}

}  // namespace

std::string TnRuvDMImpXMLSalarioGravar::SelecaoGravar() const { return kSelecaoSalario; }

// Not related: a salary missing or not above 0.
std::optional<TnLinhaGravar> TnRuvDMImpXMLSalarioGravar::LinhaGravar(TnDMConexao&, int,
                                                                     const TnClientDataSet& selecionada) {
  const TnValor salario = selecionada.FieldByName("VRSALFX").Valor();
  const TnValor efeito = selecionada.FieldByName("DTEF").Valor();
  TnLinhaGravar linha = LinhaDaAlteracao(selecionada);
  linha.relacionado = !salario.EhNulo() && salario.ComoDecimal(2) > TnDecimal();
  linha.comparacao = std::to_string(linha.contrato) + '|' + TextoSalario(salario);
  if (!efeito.EhNulo()) linha.colunas.emplace_back("DATAEFEITO", efeito);
  linha.seImportada = {{"VALORSAL", salario}};
  return linha;
}

// The same date and the same salary.
bool TnRuvDMImpXMLSalarioGravar::MesmaAlteracao(const TnClientDataSet& estagiada, const TnLinhaGravar& linha) const {
  return TextoSalario(estagiada.FieldByName("VALORSAL").Valor()) == TextoSalario(ValorColunaGravar(linha, "VALORSAL"));
}

}  // namespace corvane

namespace nRuvDMImpXMLGravarSalario_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMImpXMLSalarioGravar>(corvane::kFatosSalarioGravar),
                                   fw::Classe<corvane::TnRuvDCImpXMLSalarioGravar>(corvane::kFatosConsultaSalarioGravar));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpXMLGravarSalario_U
