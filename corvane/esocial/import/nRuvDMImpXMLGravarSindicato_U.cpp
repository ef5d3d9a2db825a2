#include "nRuvDMImpXMLGravarSindicato_U.h"

#include "nRuvLocalizarRelacaoXML_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosSindicatoGravar{.caption = "Sindicato - Histórico",
                                              .tabela = "IMPXMLSINDICATOGRAVAR",
                                              .sql = "SELECT T.* FROM IMPXMLSINDICATOGRAVAR T",
                                              .indice = "SEQ;CODIGOEMPRESA;CODIGOFUNCCONTR"};
constexpr TnFatosClasse kFatosConsultaSindicatoGravar =
    ConsultaDe(kFatosSindicatoGravar, {.caption = "Sindicato - Histórico"});

// The union (its CNPJ) of each S-2206 alteration of a CLT worker.
const std::string kSelecaoSindicato =
    "SELECT C.CODIGOFUNCCONTR, I.COLABORADOR, A.DTALTERACAO, L.CNPJSINDCATEGPROF" +
    ContratosComAlteracaoPronta(
        "S2206E2306",
        " JOIN XML2206EVTALTCONTRATUAL E ON " + MesmoTrabalhadorImpXML("E", true) +
            " JOIN XML2206ALTCONTRATUAL A ON A.CODIGOEMPRESA = E.CODIGOEMPRESA AND A.IDEVENTO = E.IDEVENTO"
            " JOIN XML2206INFOCELETISTA L ON L.CODIGOEMPRESA = E.CODIGOEMPRESA AND L.IDEVENTO = E.IDEVENTO") +
    " ORDER BY 1, 3";

// The union flags the page stages, all "0": the person chooses them.
constexpr const char* kFlagsSindicato[] = {"SINDICALIZADO",   "DESCMENSALSIND",  "DESCCUSTEIOCONF",   "DESCTAXASSIST",
                                           "DESCTAXREVERSAL", "DESCCONTRIBSIND", "DESCCONTRIBSINDANO"};

}  // namespace

std::string TnRuvDMImpXMLSindicatoGravar::SelecaoGravar() const { return kSelecaoSindicato; }

std::optional<TnLinhaGravar> TnRuvDMImpXMLSindicatoGravar::LinhaGravar(TnDMConexao& conexao, int codigoEmpresa,
                                                                       const TnClientDataSet& selecionada) {
  const std::string cnpj = SomenteDigitos(TextoGravar(selecionada, "CNPJSINDCATEGPROF"));
  const TnValor relacionado = SindicatoRelacionado(conexao, codigoEmpresa, cnpj);
  TnLinhaGravar linha = LinhaDaAlteracao(selecionada);
  linha.relacionado = CodigoRelacionado(relacionado);
  linha.comparacao = std::to_string(linha.contrato) + '|' + cnpj;
  linha.colunas.emplace_back("CNPJSINDICATO",
                             cnpj.empty() ? TnValor::Nulo() : TnValor(FormatarInscrFederal(tifCNPJ, cnpj)));
  for (const char* flag : kFlagsSindicato) linha.colunas.emplace_back(flag, TnValor("0"));
  linha.seImportada = {{"CODIGOSIND", relacionado}};
  return linha;
}

// The same date and the same CNPJ, whatever the staged row's mask.
bool TnRuvDMImpXMLSindicatoGravar::MesmaAlteracao(const TnClientDataSet& estagiada, const TnLinhaGravar& linha) const {
  const TnValor& cnpj = ValorColunaGravar(linha, "CNPJSINDICATO");
  return SomenteDigitos(TextoGravar(estagiada, "CNPJSINDICATO")) ==
         (cnpj.EhNulo() ? std::string() : SomenteDigitos(cnpj.ComoString()));
}

}  // namespace corvane

namespace nRuvDMImpXMLGravarSindicato_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMImpXMLSindicatoGravar>(corvane::kFatosSindicatoGravar),
    fw::Classe<corvane::TnRuvDCImpXMLSindicatoGravar>(corvane::kFatosConsultaSindicatoGravar));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpXMLGravarSindicato_U
