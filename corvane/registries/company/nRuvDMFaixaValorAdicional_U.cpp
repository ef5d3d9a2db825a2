#include "nRuvDMFaixaValorAdicional_U.h"

#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosFaixaValorAdicional{
    .categoria = menu::kSindicatos,
    .caption = "Faixas de Valores para Adicionais",
    .ordem = 110,
    .tabela = "FAIXAVALORADICIONAL",
    .sql = "SELECT F.* FROM FAIXAVALORADICIONAL F ORDER BY F.CODIGOFAIXASALARIO"};
constexpr TnFatosClasse kFatosConsultaFaixaValorAdicional =
    ConsultaDe(kFatosFaixaValorAdicional, {.categoria = menu::kConsultaSindicatosDetalhes,
                                           .caption = "Faixas de Valores para Adicionais",
                                           .ordem = 100,
                                           .direito = TnDireitoClasse::NaoControlado});

constexpr std::size_t kTamanhoNomeAnuidade = 60;

// The first n characters (not bytes) of a UTF-8 text.
std::string PrimeirosCaracteres(const std::string& texto, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t caracteres = 0; i < texto.size() && caracteres < n; ++caracteres) {
    ++i;
    while (i < texto.size() && (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80) ++i;
  }
  return texto.substr(0, i);
}
}  // namespace

void TnRuvDMFaixaValorAdicional::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMFaixaValorAdicionalHist", "CODIGOFAIXASALARIO", "CODIGOFAIXASALARIO",
                  "FaixaValorAdicionalHist", "Vigência"});
}

// Before the framework deletes the set's validities and ranges.
void TnRuvDMFaixaValorAdicional::nClientDataSetBeforeDelete() {
  RecusarSeUsadaPorAnuidade();
  TnDMClientDataSet::nClientDataSetBeforeDelete();
}

// A seniority add-on whose items use the set keeps it: the message names
// the first such add-on ("code - description").
void TnRuvDMFaixaValorAdicional::RecusarSeUsadaPorAnuidade() {
  const TnValor codigo = nClientDataSet().FieldByName("CODIGOFAIXASALARIO").Valor();
  if (codigo.EhNulo()) return;
  auto anuidade = ExecutarSQL(Contexto().Conexao(),
                              "SELECT A.CODIGOANUIDADE, A.DESCRANUIDADE FROM ANUIDADEITEM I "
                              "JOIN ANUIDADE A ON A.CODIGOANUIDADE = I.CODIGOANUIDADE "
                              "WHERE I.CODIGOFAIXASALARIO = :C ORDER BY A.CODIGOANUIDADE",
                              {{"C", codigo}}, 1);
  if (anuidade->IsEmpty()) return;
  const std::string nome = anuidade->Fields(0).ComoString() + " - " + anuidade->Fields(1).ComoString();
  throw std::runtime_error(kMsgFaixaVinculadaAnuidade + PrimeirosCaracteres(nome, kTamanhoNomeAnuidade) + "\r\n" +
                           kMsgFavorVerificar);
}

}  // namespace corvane

namespace nRuvDMFaixaValorAdicional_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFaixaValorAdicional>(corvane::kFatosFaixaValorAdicional),
    fw::Classe<corvane::TnRuvDCFaixaValorAdicional>(corvane::kFatosConsultaFaixaValorAdicional));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFaixaValorAdicional_U
