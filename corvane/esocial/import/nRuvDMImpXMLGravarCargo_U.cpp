#include "nRuvDMImpXMLGravarCargo_U.h"

#include <tuple>

#include "nRuvLocalizarRelacaoXML_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosCargoGravar{.caption = "Cargo - Histórico",
                                          .tabela = "IMPXMLCARGOGRAVAR",
                                          .sql = "SELECT T.* FROM IMPXMLCARGOGRAVAR T",
                                          .indice = "SEQ;CODIGOEMPRESA;CODIGOFUNCCONTR"};
constexpr TnFatosClasse kFatosConsultaCargoGravar = ConsultaDe(kFatosCargoGravar, {.caption = "Cargo - Histórico"});

// The job title of each S-2206 and S-2306 alteration: by code (layouts
// before S-1.0) and by name and CBO.
const std::string kSelecaoCargo =
    "SELECT C.CODIGOFUNCCONTR, I.COLABORADOR, A.DTALTERACAO, V.CODCARGO, N.NMCARGO, N.CBOCARGO" +
    ContratosComAlteracaoPronta(
        "S2206E2306",
        " JOIN XML2206EVTALTCONTRATUAL E ON " + MesmoTrabalhadorImpXML("E", true) +
            " JOIN XML2206ALTCONTRATUAL A ON A.CODIGOEMPRESA = E.CODIGOEMPRESA AND A.IDEVENTO = E.IDEVENTO"
            " LEFT JOIN XML2206INFOCONTRATOVIN V ON V.CODIGOEMPRESA = E.CODIGOEMPRESA AND V.IDEVENTO = E.IDEVENTO"
            " LEFT JOIN XML2206INFOCONTRATO N ON N.CODIGOEMPRESA = E.CODIGOEMPRESA AND N.IDEVENTO = E.IDEVENTO") +
    " UNION ALL SELECT C.CODIGOFUNCCONTR, I.COLABORADOR, A.DTALTERACAO, O.CODCARGO, O.NMCARGO, O.CBOCARGO" +
    ContratosComAlteracaoPronta(
        "S2206E2306",
        " JOIN XML2306IDETRABSEMVINCULO E ON " + MesmoTrabalhadorImpXML("E", true) +
            " JOIN XML2306INFOTSVALTERACAO A ON A.CODIGOEMPRESA = E.CODIGOEMPRESA AND A.IDEVENTO = E.IDEVENTO"
            " LEFT JOIN XML2306INFOCOMPLEMENTARES O ON O.CODIGOEMPRESA = E.CODIGOEMPRESA AND O.IDEVENTO = E.IDEVENTO") +
    " ORDER BY 1, 3";

TnValor TextoOuNulo(const std::string& texto) { return texto.empty() ? TnValor::Nulo() : TnValor(texto); }

std::string Limitado(std::string texto, std::size_t tamanho) {
  if (texto.size() > tamanho) texto.resize(tamanho);
  return texto;
}

}  // namespace

std::map<std::string, std::pair<std::string, std::string>> CargosImportadosVigentes(TnDMConexao& conexao,
                                                                                   int codigoEmpresa) {
  const TnParametros empresa{{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(codigoEmpresa))}};
  std::map<std::string, std::pair<std::string, std::string>> cargos;
  for (const char* tabela : {"XML1030INFOCARGOI", "XML1030INFOCARGOA"}) {
    auto ds = conexao.Abrir(std::string("SELECT CODCARGO, NMCARGO, CODCBO FROM ") + tabela +
                                " WHERE CODIGOEMPRESA = :CODIGOEMPRESA ORDER BY INIVALID",
                            empresa);
    for (ds->First(); !ds->Eof(); ds->Next())
      cargos[TextoGravar(*ds, "CODCARGO")] = {Limitado(EmMaiusculas(TextoGravar(*ds, "NMCARGO")), 100),
                                              TextoGravar(*ds, "CODCBO")};
  }
  auto excluidos = conexao.Abrir("SELECT CODCARGO FROM XML1030INFOCARGOE WHERE CODIGOEMPRESA = :CODIGOEMPRESA", empresa);
  for (excluidos->First(); !excluidos->Eof(); excluidos->Next()) cargos.erase(TextoGravar(*excluidos, "CODCARGO"));
  return cargos;
}

std::string TnRuvDMImpXMLCargoGravar::SelecaoGravar() const { return kSelecaoCargo; }

void TnRuvDMImpXMLCargoGravar::AntesGravar(TnDMConexao& conexao, int codigoEmpresa) {
  cargos_ = CargosImportadosVigentes(conexao, codigoEmpresa);
}

// A job title by code takes its name and CBO from the imported job titles;
// one by name and CBO that an imported job title carries is that title's
// code. Neither code nor CBO: nothing to stage.
std::optional<TnLinhaGravar> TnRuvDMImpXMLCargoGravar::LinhaGravar(TnDMConexao& conexao, int codigoEmpresa,
                                                                   const TnClientDataSet& selecionada) {
  TnCargoImportado cargo{TextoGravar(selecionada, "CODCARGO"),
                         Limitado(EmMaiusculas(TextoGravar(selecionada, "NMCARGO")), 100),
                         TextoGravar(selecionada, "CBOCARGO")};
  if (!cargo.codigo.empty()) {
    if (const auto c = cargos_.find(cargo.codigo); c != cargos_.end()) std::tie(cargo.nome, cargo.cbo) = c->second;
  } else {
    for (const auto& [codigo, nomeCbo] : cargos_)
      if (nomeCbo.first == cargo.nome && nomeCbo.second == cargo.cbo && !cargo.cbo.empty()) {
        cargo.codigo = codigo;
        break;
      }
  }
  if (cargo.codigo.empty() && cargo.cbo.empty()) return std::nullopt;
  const TnValor relacionado = CargoRelacionado(conexao, codigoEmpresa, cargo);
  TnLinhaGravar linha = LinhaDaAlteracao(selecionada);
  linha.relacionado = CodigoRelacionado(relacionado);
  linha.comparacao = std::to_string(linha.contrato) + '|' + (linha.relacionado ? relacionado.ComoString() : "");
  linha.colunas.insert(linha.colunas.end(), {{"CODCARGOXML", TextoOuNulo(cargo.codigo)},
                                             {"NMCARGOXML", TextoOuNulo(cargo.nome)},
                                             {"CBOCARGOXML", TextoOuNulo(cargo.cbo)}});
  linha.seImportada = {{"CODIGOCARGO", relacionado}};
  return linha;
}

// The same date and the same job code or CBO, or a staged row naming neither.
bool TnRuvDMImpXMLCargoGravar::MesmaAlteracao(const TnClientDataSet& estagiada, const TnLinhaGravar& linha) const {
  const std::string codigo = TextoGravar(estagiada, "CODCARGOXML");
  const std::string cbo = TextoGravar(estagiada, "CBOCARGOXML");
  if (codigo.empty() && cbo.empty()) return true;
  const TnValor& codigoNovo = ValorColunaGravar(linha, "CODCARGOXML");
  const TnValor& cboNovo = ValorColunaGravar(linha, "CBOCARGOXML");
  return (!codigo.empty() && !codigoNovo.EhNulo() && codigoNovo.ComoString() == codigo) ||
         (!cbo.empty() && !cboNovo.EhNulo() && cboNovo.ComoString() == cbo);
}

}  // namespace corvane

namespace nRuvDMImpXMLGravarCargo_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMImpXMLCargoGravar>(corvane::kFatosCargoGravar),
                                   fw::Classe<corvane::TnRuvDCImpXMLCargoGravar>(corvane::kFatosConsultaCargoGravar));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpXMLGravarCargo_U
