#include "nRuvSqleSocialTransacao_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr int kEscrituracaoESocial = 1;
constexpr int kOperacaoInclusao = 1;
constexpr int kStatusProcessado = 8;
constexpr int kTipoEnvioSobDemanda = 2;
constexpr int kOrigemDadoImportado = 3;
constexpr int kOrigemPortabilidade = 1;

}  // namespace

std::vector<TnCampoParam<TnRuvParESocialTransacao>> TnRuvParESocialTransacao::Campos() {
  using P = TnRuvParESocialTransacao;
  using T = TnTipoCampo;
  return {{"PCODIGOEMPRESA", &P::PCODIGOEMPRESA, T::SmallInt},
          {"PCODIGOESOCIALTRANSACAO", &P::PCODIGOESOCIALTRANSACAO, T::LargeInt},
          {"PESCRITURACAO", &P::PESCRITURACAO, T::SmallInt},
          {"PDATA", &P::PDATA, T::Date},
          {"POPERACAO", &P::POPERACAO, T::SmallInt},
          {"PEVENTO", &P::PEVENTO, T::String},
          {"PSTATUS", &P::PSTATUS, T::SmallInt},
          {"PTIPOENVIO", &P::PTIPOENVIO, T::SmallInt},
          {"PORIGEMTRANSACAO", &P::PORIGEMTRANSACAO, T::String},
          {"PCODIGOUSUARIO", &P::PCODIGOUSUARIO, T::SmallInt},
          {"PDATAHORALCTO", &P::PDATAHORALCTO, T::TimeStamp},
          {"PDATAENVIO", &P::PDATAENVIO, T::TimeStamp},
          {"PTIPOAMBIENTE", &P::PTIPOAMBIENTE, T::SmallInt},
          {"PDATAINICIALENVIO", &P::PDATAINICIALENVIO, T::TimeStamp},
          {"PDATAINICIOVALIDADE", &P::PDATAINICIOVALIDADE, T::Date},
          {"PORIGEMDADO", &P::PORIGEMDADO, T::SmallInt},
          {"PVERSAOLEIAUTEESOCIAL", &P::PVERSAOLEIAUTEESOCIAL, T::SmallInt},
          {"PRECIBO", &P::PRECIBO, T::String},
          {"PORIGEMPORTABILIDADE", &P::PORIGEMPORTABILIDADE, T::Integer}};
}

std::vector<TnCampoParam<TnRuvParESocialTransacaoS1210>> TnRuvParESocialTransacaoS1210::Campos() {
  using P = TnRuvParESocialTransacaoS1210;
  using T = TnTipoCampo;
  return {{"PCODIGOEMPRESA", &P::PCODIGOEMPRESA, T::SmallInt},
          {"PCODIGOESOCIALTRANSACAO", &P::PCODIGOESOCIALTRANSACAO, T::LargeInt},
          {"PCOMPET", &P::PCOMPET, T::Date},
          {"PCPFFUNC", &P::PCPFFUNC, T::String},
          {"PCONTRATOEMPREGADO", &P::PCONTRATOEMPREGADO, T::String}};
}

std::string TnRuvSqleSocialTransacao::GetSQLMerge() const {
  return "INSERT INTO ESOCIALTRANSACAO ( CODIGOEMPRESA , CODIGOESOCIALTRANSACAO , ESCRITURACAO , DATA , OPERACAO , "
         "EVENTO , STATUS , TIPOENVIO , ORIGEMTRANSACAO , CODIGOUSUARIO , DATAHORALCTO , DATAENVIO , TIPOAMBIENTE , "
         "DATAINICIALENVIO , DATAINICIOVALIDADE , ORIGEMDADO , VERSAOLEIAUTEESOCIAL , RECIBO , ORIGEMPORTABILIDADE ) "
         "\nVALUES ( :PCODIGOEMPRESA, :PCODIGOESOCIALTRANSACAO, :PESCRITURACAO, :PDATA, :POPERACAO, :PEVENTO, "
         ":PSTATUS, :PTIPOENVIO, :PORIGEMTRANSACAO, :PCODIGOUSUARIO, :PDATAHORALCTO, :PDATAENVIO, :PTIPOAMBIENTE, "
         ":PDATAINICIALENVIO, :PDATAINICIOVALIDADE, :PORIGEMDADO, :PVERSAOLEIAUTEESOCIAL, :PRECIBO, "
         ":PORIGEMPORTABILIDADE);";
}

bool TnRuvSqleSocialTransacao::Validar(const TnRuvParESocialTransacao& p) {
  VerificarParametrosNulos({p.PCODIGOEMPRESA, p.PCODIGOESOCIALTRANSACAO, p.PESCRITURACAO, p.PDATA, p.PDATAENVIO,
                            p.PEVENTO, p.PTIPOENVIO, p.PCODIGOUSUARIO, p.PSTATUS, p.PTIPOAMBIENTE, p.PORIGEMDADO,
                            p.PVERSAOLEIAUTEESOCIAL});
  return true;
}

namespace {
// An empty text is no value: the required check names it.
TnValor TextoOuNulo(const std::string& texto) { return texto.empty() ? TnValor() : TnValor(texto); }
}  // namespace

std::int64_t TnRuvSqleSocialTransacao::Salvar(const TnDadosTransacaoProcessada& d) {
  return Executar([&](TnRuvParESocialTransacao& p) {
    p.PCODIGOEMPRESA->DefinirValor(d.codigoEmpresa);
    p.PCODIGOESOCIALTRANSACAO->DefinirValor(d.codigoTransacao);
    p.PESCRITURACAO->DefinirValor(kEscrituracaoESocial);
    p.PDATA->DefinirValor(d.dataEnvio.Data());
    p.POPERACAO->DefinirValor(kOperacaoInclusao);
    p.PEVENTO->DefinirValor(TextoOuNulo(d.codigoEvento));
    p.PSTATUS->DefinirValor(kStatusProcessado);
    p.PTIPOENVIO->DefinirValor(kTipoEnvioSobDemanda);
    p.PORIGEMTRANSACAO->DefinirValor(TextoOuNulo(d.origem));
    p.PCODIGOUSUARIO->DefinirValor(d.codigoUsuario);
    p.PDATAHORALCTO->DefinirValor(d.dataHoraLcto);
    p.PDATAENVIO->DefinirValor(d.dataEnvio);
    p.PTIPOAMBIENTE->DefinirValor(d.codigoAmbiente);
    p.PDATAINICIALENVIO->DefinirValor(d.dataInicialEnvio);
    p.PDATAINICIOVALIDADE->DefinirValor(d.dataInicioAtividade);
    p.PORIGEMDADO->DefinirValor(kOrigemDadoImportado);
    p.PVERSAOLEIAUTEESOCIAL->DefinirValor(d.versaoEsocial);
    p.PRECIBO->DefinirValor(d.recibo);
    p.PORIGEMPORTABILIDADE->DefinirValor(kOrigemPortabilidade);
  });
}

std::string TnRuvSqleSocialTransacaoS1210::GetSQLMerge() const {
  return "INSERT INTO ESOCIALDADOSS1210 ( CODIGOEMPRESA , CODIGOESOCIALTRANSACAO , COMPET , CPFFUNC , "
         "CONTRATOEMPREGADO ) VALUES (  :PCODIGOEMPRESA, :PCODIGOESOCIALTRANSACAO, :PCOMPET, :PCPFFUNC, "
         ":PCONTRATOEMPREGADO);";
}

bool TnRuvSqleSocialTransacaoS1210::Validar(const TnRuvParESocialTransacaoS1210& p) {
  VerificarParametrosNulos({p.PCODIGOEMPRESA, p.PCODIGOESOCIALTRANSACAO, p.PCOMPET, p.PCPFFUNC, p.PCONTRATOEMPREGADO});
  return true;
}

std::int64_t TnRuvSqleSocialTransacaoS1210::Salvar(int codigoEmpresa, std::int64_t codigoTransacao, TnData compet,
                                                   const std::string& cpfFunc, const TnValor& contratoEmpregado) {
  return Executar([&](TnRuvParESocialTransacaoS1210& p) {
    p.PCODIGOEMPRESA->DefinirValor(codigoEmpresa);
    p.PCODIGOESOCIALTRANSACAO->DefinirValor(codigoTransacao);
    p.PCOMPET->DefinirValor(compet);
    p.PCPFFUNC->DefinirValor(TextoOuNulo(cpfFunc));
    p.PCONTRATOEMPREGADO->DefinirValor(contratoEmpregado.EhNulo() ? TnValor() : TnValor(contratoEmpregado.ComoString()));
  });
}

}  // namespace corvane
