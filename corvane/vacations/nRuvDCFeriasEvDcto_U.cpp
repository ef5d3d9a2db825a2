#include "nRuvDCFeriasEvDcto_U.h"

#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosConsultaFeriasEvDcto{
    .categoria = menu::kConsultaFerias,
    .caption = "Eventos já Descontados ref. Férias no Cálculo",
    .ordem = 70,
    .direito = TnDireitoClasse::NaoControlado,
    .tipoObjeto = kTipoClasseConsulta,
    .tabela = "FERIASEVDCTO",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.DATAINICIAL, "
           "T.DATAINICIALFERIAS, T.CODIGOEVENTO, E.DESCREVENTO, T.CODIGOPROFTIPOAULA, T.SEQRECIBOFERIAS, T.SEQ, "
           "T.BASEEVENTO, T.REFEREVENTO, T.VALOREVENTO, T.ORIGEMDADO FROM FERIASEVDCTO T JOIN FUNCCONTRATO C ON "
           "C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR JOIN FUNCPESSOA P ON "
           "P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA JOIN EVENTO E ON E.CODIGOEVENTO = T.CODIGOEVENTO ORDER BY "
           "T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAINICIALFERIAS, "
           "T.CODIGOEVENTO, T.CODIGOPROFTIPOAULA"};

// The columns of the joined tables.
constexpr std::pair<const char*, const char*> kLegendas[] = {{"NOMEFUNC", "Nome"},
                                                            {"DESCREVENTO", "Descrição do Evento"}};

}  // namespace

void TnRuvDCFeriasEvDcto::DataModuleCreate() {
  TnDMConsulta::DataModuleCreate();
  for (const auto& [campo, legenda] : kLegendas) {
    if (TnField* f = nClientDataSet().FindField(campo)) f->DisplayLabel = legenda;
    if (TemDefinicao(campo)) GetDefinicao(campo).SetDisplayLabel(legenda);
  }
}

}  // namespace corvane

namespace nRuvDCFeriasEvDcto_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDCFeriasEvDcto>(corvane::kFatosConsultaFeriasEvDcto));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDCFeriasEvDcto_U
