#include "nRuvDMeSocialTabelas_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr auto kNaoControlado = TnDireitoClasse::NaoControlado;

constexpr TnFatosClasse kFatosMotivoDeslig{
    .categoria = menu::kCadastros,
    .caption = "eSocial - Motivo Desligamento",
    .ordem = 100,
    .tabela = "ESOCIALMOTIVODESLIG",
    .sql = "SELECT T.* FROM ESOCIALMOTIVODESLIG T ORDER BY T.CODIGOMOTIVODESLIG"};
constexpr TnFatosClasse kFatosConsultaMotivoDeslig = ConsultaDe(
    kFatosMotivoDeslig,
    {.categoria = menu::kConsultas, .caption = "eSocial - Motivo Desligamento", .ordem = 1, .direito = kNaoControlado});

constexpr TnFatosClasse kFatosMotivoAfastamento{
    .categoria = menu::kCadastros,
    .caption = "Motivo do Afastamento",
    .direito = kNaoControlado,
    .tabela = "ESOCIALMOTIVOAFASTAMENTO",
    .sql = "SELECT T.* FROM ESOCIALMOTIVOAFASTAMENTO T ORDER BY T.CODIGOMOTIVOAFASTAMENTO"};
constexpr TnFatosClasse kFatosConsultaMotivoAfastamento = ConsultaDe(
    kFatosMotivoAfastamento,
    {.categoria = menu::kCadastros,
     .caption = "Consulta de Motivos do Afastamento",
     .direito = kNaoControlado,
     .sql = "SELECT T.CODIGOMOTIVOAFASTAMENTO, {SUBSTRING(T.DESCRICAOMOTIVOAFASTAMENTO, 1, 110)} AS "
            "DESCRICAOMOTIVOAFASTAMENTO, T.DATAINICIO, T.DATATERMINO FROM ESOCIALMOTIVOAFASTAMENTO T "
            "ORDER BY T.CODIGOMOTIVOAFASTAMENTO"});

// No menu item: the banks, fields and values are read by the event screens.
constexpr TnFatosClasse kFatosBancos{.caption = "Bancos eSocial",
                                     .direito = kNaoControlado,
                                     .tabela = "BANCOSESOCIAL",
                                     .sql = "SELECT T.* FROM BANCOSESOCIAL T ORDER BY T.CODIGO"};
constexpr TnFatosClasse kFatosConsultaBancos =
    ConsultaDe(kFatosBancos, {.caption = "BANCOS ESOCIAL", .direito = kNaoControlado});

constexpr TnFatosClasse kFatosCampoDescricao{
    .caption = "Cadastrar - Associar campo do ESocial a sua descrição",
    .direito = kNaoControlado,
    .tabela = "ESOCIALCAMPODESCRICAO",
    .sql = "SELECT T.* FROM ESOCIALCAMPODESCRICAO T ORDER BY T.CAMPO"};
constexpr TnFatosClasse kFatosConsultaCampoDescricao =
    ConsultaDe(kFatosCampoDescricao, {.categoria = menu::kOutros,
                                      .caption = "Consultar - Associar campo do ESocial a sua descrição",
                                      .direito = kNaoControlado});

constexpr TnFatosClasse kFatosValorDescricao{
    .caption = "Cadastrar - Associar valor do ESocial a sua descrição",
    .direito = kNaoControlado,
    .tabela = "ESOCIALVALORDESCRICAO",
    .sql = "SELECT T.* FROM ESOCIALVALORDESCRICAO T ORDER BY T.CAMPO, T.VALOR"};
constexpr TnFatosClasse kFatosConsultaValorDescricao =
    ConsultaDe(kFatosValorDescricao, {.categoria = menu::kOutros,
                                      .caption = "Consultar - Associar valor do ESocial a sua descrição",
                                      .direito = kNaoControlado});

// The tables' own captions, in the words a person reads in the menu.
constexpr std::string_view kCaptionTipoEventoHistEmp = "Tipos de Evento eSocial dos Históricos";
constexpr std::string_view kCaptionFaseamentoEmpresa = "Faseamento eSocial da Empresa";
constexpr std::string_view kCaptionFaseamento = "Faseamento do eSocial";

constexpr TnFatosClasse kFatosTipoEventoHistEmp{
    .categoria = menu::kConsultaCadastros,
    .caption = kCaptionTipoEventoHistEmp,
    .ordem = 1,
    .tabela = "ESOCIALTIPOEVENTOHISTEMP",
    .sql = "SELECT T.* FROM ESOCIALTIPOEVENTOHISTEMP T ORDER BY T.TIPOEVENTO, T.TIPOEVENTOESOCIAL"};
constexpr TnFatosClasse kFatosConsultaTipoEventoHistEmp =
    ConsultaDe(kFatosTipoEventoHistEmp, {.categoria = menu::kConsultaCadastros,
                                         .caption = kCaptionTipoEventoHistEmp,
                                         .ordem = 1,
                                         .direito = kNaoControlado});

constexpr TnFatosClasse kFatosFaseamentoEmpresa{
    .categoria = menu::kConsultaCadastros,
    .caption = kCaptionFaseamentoEmpresa,
    .ordem = 1,
    .tabela = "FASEAMENTOESOCIAL",
    .sql = "SELECT T.* FROM FASEAMENTOESOCIAL T ORDER BY T.CODIGOEMPRESA, T.TABELA, T.CODIGOESTAB"};
constexpr TnFatosClasse kFatosConsultaFaseamentoEmpresa = [] {
  TnFatosClasse f = ConsultaDe(kFatosFaseamentoEmpresa, {.categoria = menu::kConsultaCadastros,
                                                         .caption = kCaptionFaseamentoEmpresa,
                                                         .ordem = 1,
                                                         .direito = kNaoControlado});
  f.tipoObjeto = kTipoClasseCadastro;
  return f;
}();

constexpr TnFatosClasse kFatosFaseamento{
    .categoria = menu::kConsultaCadastros,
    .caption = kCaptionFaseamento,
    .ordem = 1,
    .tabela = "ESOCIALFASEAMENTO",
    .sql = "SELECT T.* FROM ESOCIALFASEAMENTO T ORDER BY T.TIPOAMBIENTE, T.CODIGOFASEAMENTO, T.TIPOEVENTO"};
constexpr TnFatosClasse kFatosConsultaFaseamento = ConsultaDe(
    kFatosFaseamento,
    {.categoria = menu::kConsultaCadastros, .caption = kCaptionFaseamento, .ordem = 1, .direito = kNaoControlado});
}  // namespace

}  // namespace corvane

namespace nRuvDMeSocialTabelas_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<TnRuvDMeSocialMotivoDeslig>(kFatosMotivoDeslig),
    fw::Classe<TnRuvDCeSocialMotivoDeslig>(kFatosConsultaMotivoDeslig),
    fw::Classe<TnRuvDMESOCIALMOTIVOAFASTAMENTO>(kFatosMotivoAfastamento),
    fw::Classe<TnRuvDCESOCIALMOTIVOAFASTAMENTO>(kFatosConsultaMotivoAfastamento),
    fw::Classe<TnRuvDMBANCOSESOCIAL>(kFatosBancos), fw::Classe<TnRuvDCBANCOSESOCIAL>(kFatosConsultaBancos),
    fw::Classe<TnRuvDMESocialCampoDescricao>(kFatosCampoDescricao),
    fw::Classe<TnRuvDCESocialCampoDescricao>(kFatosConsultaCampoDescricao),
    fw::Classe<TnRuvDMESocialValorDescricao>(kFatosValorDescricao),
    fw::Classe<TnRuvDCESocialValorDescricao>(kFatosConsultaValorDescricao),
    fw::Classe<TnRuvDMeSocialLTipoEventoHISTEMP>(kFatosTipoEventoHistEmp),
    fw::Classe<TnRuvDCeSocialLTipoEventoHISTEMP>(kFatosConsultaTipoEventoHistEmp),
    fw::Classe<TnRuvDMFaseamentoeSocial>(kFatosFaseamentoEmpresa),
    fw::Classe<TnRuvDCFaseamentoeSocial>(kFatosConsultaFaseamentoEmpresa),
    fw::Classe<TnRuvDMeSocialFaseamento>(kFatosFaseamento),
    fw::Classe<TnRuvDCeSocialFaseamento>(kFatosConsultaFaseamento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialTabelas_U
