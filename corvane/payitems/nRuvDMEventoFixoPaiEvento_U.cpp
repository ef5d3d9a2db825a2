#include "nRuvDMEventoFixoPaiEvento_U.h"

#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosEventoFixoPaiEvento{
    .categoria = menu::kEventosFixos,
    .caption = kCaptionEventoFixoPaiEvento,
    .ordem = 30,
    .tabela = "EVENTOFIXO",
    .sql = "SELECT T.* FROM EVENTOFIXO T ORDER BY T.CODIGOEMPRESA, T.SEQ, T.CODIGOFUNCCONTR"};

constexpr TnFatosClasse kFatosConsultaEventoFixoPaiEvento = ConsultaDe(
    kFatosEventoFixoPaiEvento,
    {.categoria = menu::kConsultaEventosFixos,
     .caption = kCaptionConsultaEventoFixoPaiEvento,
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.CODIGOEVENTO, E.DESCREVENTO, "
            "E.INCIDESOCIALCP, E.INCIDESOCIALFGTS, E.CODINCPISPASEP, E.INCIDESOCIALIRRF, E.CODIGOEVENTOESOCIAL, "
            "T.SEQ, T.REFEREVENTO, T.VALOREVENTO, T.CODIGOOUTEMP, O.INSCRFEDERAL, T.CODIGOCENTROCUSTO, "
            "T.CODIGOPROFTIPOAULA, T.COMPETINICIAL, T.COMPETFINAL, T.ORIGEMDADO "
            "FROM EVENTOFIXO T "
            "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "JOIN EVENTO E ON E.CODIGOEVENTO = T.CODIGOEVENTO "
            "LEFT JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = T.CODIGOOUTEMP "
            "ORDER BY T.CODIGOEMPRESA, T.SEQ, T.CODIGOFUNCCONTR"});

}  // namespace

void TnRuvDCEventoFixoPaiEvento::ConfigurarCampo(TnField* campo) {
  TnRuvDCEventoFixo::ConfigurarCampo(campo);
  for (const auto& [nome, rotulo] :
       {std::pair{"INCIDESOCIALCP", "Incid. Prev. Social"}, std::pair{"INCIDESOCIALFGTS", "Incid. FGTS"},
        std::pair{"CODINCPISPASEP", "Incid. PIS/PASEP"}, std::pair{"INCIDESOCIALIRRF", "Incid. IRRF"},
        std::pair{"CODIGOEVENTOESOCIAL", "Natureza"}})
    if (TnField* f = nClientDataSet().FindField(nome); f && (!campo || campo == f)) f->DisplayLabel = rotulo;
}

}  // namespace corvane

namespace nRuvDMEventoFixoPaiEvento_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMEventoFixoPaiEvento>(corvane::kFatosEventoFixoPaiEvento),
    fw::Classe<corvane::TnRuvDCEventoFixoPaiEvento>(corvane::kFatosConsultaEventoFixoPaiEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoFixoPaiEvento_U
