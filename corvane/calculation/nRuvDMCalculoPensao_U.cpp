#include "nRuvDMCalculoPensao_U.h"

#include <algorithm>
#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/datasets/nOrdensGrade_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosCalculoPensao{.categoria = menu::kCalculoImpostosPensaoOutros,
                                            .caption = kCaptionCalculoPensao,
                                            .ordem = 20,
                                            .tabela = "CALCULOPENSAO",
                                            .sql = "SELECT T.* FROM CALCULOPENSAO T ORDER BY T.CODIGOEMPRESA, "
                                                   "T.CODIGOFUNCCONTR, T.CODIGOBENEF, T.SEQ"};
constexpr TnFatosClasse kFatosConsultaCalculoPensao = ConsultaDe(
    kFatosCalculoPensao,
    {.categoria = menu::kConsultaCalculoImpostosPensaoOutros,
     .caption = kCaptionConsultaCalculoPensao,
     .ordem = 30,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.CODIGOBENEF, J.NOMEBENEF, T.SEQ, "
            "T.CODIGOPERCALCULO, T.VALORPENSAO, T.DATAPGTO, T.CODIGOTIPOCALC, T.SEQRECIBOINTERMITENTE "
            "FROM CALCULOPENSAO T "
            "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "JOIN PENSAOJUD J ON J.CODIGOEMPRESA = T.CODIGOEMPRESA AND J.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
            "AND J.CODIGOBENEF = T.CODIGOBENEF "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOBENEF, T.SEQ",
     .criarMenu = false});

constexpr TnOrdemGrade kOrdensConsultaCalculoPensao[] = {
    {kOrdemFuncBenef, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF;SEQ"},
    {kOrdemNomeFuncNomeBenef, "CODIGOEMPRESA;NOMEFUNC;NOMEBENEF;SEQ"},
    {kOrdemNomeFuncBenef, "CODIGOEMPRESA;NOMEFUNC;CODIGOBENEF;SEQ"},
    {kOrdemFuncNomeBenef, "CODIGOEMPRESA;CODIGOFUNCCONTR;NOMEBENEF;SEQ"},
};

bool Vazio(const TnField& campo) { return campo.EhNulo() || ApararEspacos(campo.ComoString()).empty(); }
// A termination sequence of 0 names no termination.
bool SemRescisao(const TnField& complementar) { return Vazio(complementar) || complementar.ComoInteger() == 0; }
}  // namespace

bool EhEstruturaPensaoJudicial(std::string_view codigoEstrut) {
  return std::find(std::begin(kEstruturasPensaoJudicial), std::end(kEstruturasPensaoJudicial), codigoEstrut) !=
         std::end(kEstruturasPensaoJudicial);
}

// ---------------------------------------------------------------- configuration

std::string TnRuvDMCalculoPensao::PegarVerificaSelecao() const { return kVerificaSelecaoCalculoPensao; }

// The origin's value expression ("2") overwrites whatever the row holds.
// The mask object, once made, is left without a mask by a later
// configuration of the table; the form gives it its mask again.
void TnRuvDMCalculoPensao::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  GetDefinicao("ORIGEMDADO").SetForcarValor(true);
  if (FCfgClassifOrgan) FCfgClassifOrgan->SetMascara(std::nullopt);
}

void TnRuvDMCalculoPensao::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  FCfgClassifOrgan = std::make_unique<payroll::TnCfgMascaraOrg>(nClientDataSet(), "CODIGOESTRUT");
  FCfgClassifOrgan->SetMascara(std::string(kMascaraEstruturaPensao));
}

bool TnRuvDMCalculoPensao::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  if (TnDMClientDataSetRescisao::nClientDataSetSetText(campo, texto)) return true;
  return FCfgClassifOrgan && FCfgClassifOrgan->Digitar(campo, texto);
}

// ---------------------------------------------------------------- new row and automatic values

void TnRuvDMCalculoPensao::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  nClientDataSet().FieldByName("ORIGEMDADO").DefinirValor(std::int16_t{kOrigemDigitado});
}

// The whole row's pass (the dataset's, not one field's): a row tied to a
// period or a vacation loses its termination sequence.
void TnRuvDMCalculoPensao::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  if (campo) return;
  TnClientDataSet& ds = nClientDataSet();
  if (Vazio(ds.FieldByName("CODIGOPERCALCULO")) && Vazio(ds.FieldByName("DATAINICIALFERIAS"))) return;
  if (TnField& complementar = ds.FieldByName("COMPLEMENTAR"); !complementar.EhNulo()) complementar.Clear();
}

void TnRuvDMCalculoPensao::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  ConfigurarAutoValor(nullptr);
}

// ---------------------------------------------------------------- checks

void TnRuvDMCalculoPensao::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  ValidarEstrutura();
  ValidarVinculoPensao();
}

void TnRuvDMCalculoPensao::ValidarEstrutura() {
  const TnField& estrutura = nClientDataSet().FieldByName("CODIGOESTRUT");
  if (!EhEstruturaPensaoJudicial(estrutura.EhNulo() ? std::string() : estrutura.ComoString()))
    throw EnField("CODIGOESTRUT", kMsgEstruturaPensaoJudicial);
}

void TnRuvDMCalculoPensao::ValidarVinculoPensao() {
  const TnClientDataSet& ds = nClientDataSet();
  if (Vazio(ds.FieldByName("CODIGOPERCALCULO")) && Vazio(ds.FieldByName("DATAINICIALFERIAS")) &&
      SemRescisao(ds.FieldByName("COMPLEMENTAR")) && Vazio(ds.FieldByName("CODIGOCONVOCACAO")))
    throw EnField("CODIGOPERCALCULO", kMsgVinculoPensao);
}

// ---------------------------------------------------------------- lookup twin

std::string TnRuvDCCalculoPensao::PegarVerificaSelecao() const { return kVerificaSelecaoCalculoPensao; }

void TnRuvDCCalculoPensao::ConfigurarTabela() {
  TnDMConsultaRescisao::ConfigurarTabela();
  AdicionarOrdens(nClientDataSet(), kOrdensConsultaCalculoPensao);
  GetDefinicao("NOMEBENEF").SetDisplayLabel(kLegendaNomeBenef);
  for (const char* campo : {"CODIGOTIPOCALC", "SEQRECIBOINTERMITENTE"}) GetDefinicao(campo).SetVisible(false);
}

}  // namespace corvane

namespace nRuvDMCalculoPensao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCalculoPensao>(corvane::kFatosCalculoPensao),
                                   fw::Classe<corvane::TnRuvDCCalculoPensao>(corvane::kFatosConsultaCalculoPensao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCalculoPensao_U
