#include "nRuvDMImpXMLGravarEscala_U.h"

#include "nRuvLocalizarRelacaoXML_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosEscalaGravar{.caption = "Escala - Histórico",
                                           .tabela = "IMPXMLESCALAGRAVAR",
                                           .sql = "SELECT T.* FROM IMPXMLESCALAGRAVAR T",
                                           .indice = "SEQ;CODIGOEMPRESA;CODIGOFUNCCONTR"};
constexpr TnFatosClasse kFatosConsultaEscalaGravar =
    ConsultaDe(kFatosEscalaGravar, {.caption = "Escala - Histórico"});

// The working time of each S-2206 alteration with its regime; the
// timetable detail is the smallest timetable code the alteration lists.
const std::string kSelecaoEscala =
    "SELECT C.CODIGOFUNCCONTR, I.COLABORADOR, A.DTALTERACAO, L.TPREGJOR, H.QTDHRSSEM, H.TPJORNADA, H.TMPPARC, "
    "H.DSCJORN, (SELECT MIN(R.CODHORCONTRAT) FROM XML2206HORARIOCONTRATUAL R"
    " WHERE R.CODIGOEMPRESA = E.CODIGOEMPRESA AND R.IDEVENTO = E.IDEVENTO) AS DETALHEHORARIO" +
    ContratosComAlteracaoPronta(
        "S2206E2306",
        " JOIN XML2206EVTALTCONTRATUAL E ON " + MesmoTrabalhadorImpXML("E", true) +
            " JOIN XML2206ALTCONTRATUAL A ON A.CODIGOEMPRESA = E.CODIGOEMPRESA AND A.IDEVENTO = E.IDEVENTO"
            " JOIN XML2206INFOCELETISTA L ON L.CODIGOEMPRESA = E.CODIGOEMPRESA AND L.IDEVENTO = E.IDEVENTO"
            " JOIN XML2206HORCONTRATUAL H ON H.CODIGOEMPRESA = E.CODIGOEMPRESA AND H.IDEVENTO = E.IDEVENTO") +
    " ORDER BY 1, 3";

int InteiroOu(const TnClientDataSet& ds, const char* coluna, int nulo) {
  const TnValor v = ds.FieldByName(coluna).Valor();
  return v.EhNulo() ? nulo : v.ComoInteger();
}

}  // namespace

std::string TnRuvDMImpXMLEscalaGravar::SelecaoGravar() const { return kSelecaoEscala; }

std::optional<TnLinhaGravar> TnRuvDMImpXMLEscalaGravar::LinhaGravar(TnDMConexao& conexao, int codigoEmpresa,
                                                                    const TnClientDataSet& selecionada) {
  const TnValor horas = selecionada.FieldByName("QTDHRSSEM").Valor();
  TnEscalaImportada escala{horas.EhNulo() ? 0 : horas.ComoInt64(), InteiroOu(selecionada, "TPJORNADA", -1),
                           InteiroOu(selecionada, "TMPPARC", -1), TextoGravar(selecionada, "DSCJORN"),
                           TextoGravar(selecionada, "DETALHEHORARIO").substr(0, 30)};
  const TnValor relacionada = EscalaRelacionada(conexao, codigoEmpresa, escala);
  TnLinhaGravar linha = LinhaDaAlteracao(selecionada);
  linha.relacionado = CodigoRelacionado(relacionada);
  linha.comparacao = std::to_string(linha.contrato) + '|' + escala.dscJorn;
  linha.colunas.insert(linha.colunas.end(), {{"TIPOJORNADA", selecionada.FieldByName("TPJORNADA").Valor()},
                                             {"REGIMEJORNADA", selecionada.FieldByName("TPREGJOR").Valor()},
                                             {"DSCJORNADA", selecionada.FieldByName("DSCJORN").Valor()},
                                             {"TEMPOPARCIAL", selecionada.FieldByName("TMPPARC").Valor()}});
  linha.seImportada = {{"CODIGOESCALA", relacionada}};
  return linha;
}

// The same date and the same journey description.
bool TnRuvDMImpXMLEscalaGravar::MesmaAlteracao(const TnClientDataSet& estagiada, const TnLinhaGravar& linha) const {
  const TnValor& descricao = ValorColunaGravar(linha, "DSCJORNADA");
  return TextoGravar(estagiada, "DSCJORNADA") ==
         (descricao.EhNulo() ? std::string() : std::string(ApararEspacos(descricao.ComoString())));
}

}  // namespace corvane

namespace nRuvDMImpXMLGravarEscala_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMImpXMLEscalaGravar>(corvane::kFatosEscalaGravar),
                                   fw::Classe<corvane::TnRuvDCImpXMLEscalaGravar>(corvane::kFatosConsultaEscalaGravar));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpXMLGravarEscala_U
