#include "nRuvDMRefeicaoEscalaDet_U.h"

#include <cstdint>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMRefeicaoEscala_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kCamposPorDia[] = {"QTDEUTIL", "QTDESABADO", "QTDEDOMINGO", "QTDEFERIADO"};

constexpr TnFatosClasse kFatosRefeicaoEscalaDet{
    .categoria = menu::kRefeicoes,
    .caption = "Detalhamento Escalas Refeições",
    .ordem = 3,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseRefeicaoEscala,
    .tabela = "REFEICAOESCALADET",
    .sql = "SELECT T.* FROM REFEICAOESCALADET T ORDER BY T.CODIGOESCALAREFEICAO, T.CODIGOOUTEMP, "
           "T.CODIGOTIPOREFEICAO, T.CONFORME"};
constexpr TnFatosClasse kFatosConsultaRefeicaoEscalaDet =
    ConsultaDe(kFatosRefeicaoEscalaDet, {.categoria = menu::kConsultaRefeicoes,
                                         .caption = "Detalhamento Escalas Refeições",
                                         .direito = TnDireitoClasse::NaoControlado,
                                         .criarMenu = false});

}  // namespace

void TnRuvDMRefeicaoEscalaDet::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  CorrigirDisplayLabel("CONFORME");
}

void TnRuvDMRefeicaoEscalaDet::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  nClientDataSet().FieldByName("CONFORME").DefinirValor(std::int16_t{kConformeDiasEscala});
}

void TnRuvDMRefeicaoEscalaDet::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  LimparLadoSemUso();
  ChecarQuantidades();
}

void TnRuvDMRefeicaoEscalaDet::LimparLadoSemUso() {
  TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CONFORME")) == kConformeDiasEscala) {
    ds.FieldByName("QTDEFIXA").Clear();
    return;
  }
  for (const char* campo : kCamposPorDia) ds.FieldByName(campo).Clear();
}

void TnRuvDMRefeicaoEscalaDet::ChecarQuantidades() const {
  const TnClientDataSet& ds = nClientDataSet();
  const int conforme = InteiroOuZero(ds.FieldByName("CONFORME"));
  if (conforme == kConformeQtdeFixa && InteiroOuZero(ds.FieldByName("QTDEFIXA")) <= 0)
    throw std::runtime_error(kMsgQtdeFixaRefeicoes);
  if (conforme != kConformeDiasEscala) return;
  int total = 0;
  for (const char* campo : kCamposPorDia) total += InteiroOuZero(ds.FieldByName(campo));
  if (total <= 0) throw std::runtime_error(kMsgQtdeRefeicoesPorDia);
}

void TnRuvDCRefeicaoEscalaDet::DepoisConfigurar() {
  TnDMConsultaChave::DepoisConfigurar();
  CorrigirDisplayLabel("CONFORME");
}

}  // namespace corvane

namespace nRuvDMRefeicaoEscalaDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMRefeicaoEscalaDet>(corvane::kFatosRefeicaoEscalaDet),
    fw::Classe<corvane::TnRuvDCRefeicaoEscalaDet>(corvane::kFatosConsultaRefeicaoEscalaDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMRefeicaoEscalaDet_U
