#include "nRuvFiltroPeriodoXml_U.h"

#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kCondicaoPeriodo = "DXML.DATAFINAL >= %s AND DXML.DATAINICIAL <= %s";

void Juntar(std::string& texto, const std::string& parte) {
  if (parte.empty()) return;
  texto += (texto.empty() ? "(" : " AND (") + parte + ")";
}

std::string SemAlias(std::string texto) {
  for (std::size_t p = texto.find("DXML."); p != std::string::npos; p = texto.find("DXML.", p)) texto.erase(p, 5);
  return texto;
}

}  // namespace

TnRuvFiltroPeriodoXml& TnRuvFiltroPeriodoXml::Competencia(const TPeriodo& periodo) {
  periodo_ = periodo;
  return *this;
}
TnRuvFiltroPeriodoXml& TnRuvFiltroPeriodoXml::Empresa(int empresa) {
  empresa_ = empresa;
  return *this;
}
TnRuvFiltroPeriodoXml& TnRuvFiltroPeriodoXml::Status(TnStatusDownloadXMLeSocial status, bool filtrar) {
  status_ = filtrar ? status : TnStatusDownloadXMLeSocial::sTodos;
  return *this;
}
TnRuvFiltroPeriodoXml& TnRuvFiltroPeriodoXml::LimparEmpresa() { return Empresa(0); }
TnRuvFiltroPeriodoXml& TnRuvFiltroPeriodoXml::LimparStatus() { return Status(TnStatusDownloadXMLeSocial::sTodos, false); }

// ligado: the values bound; otherwise written in.
TnCondicaoDownload TnRuvFiltroPeriodoXml::Montar(bool ligado) const {
  TnCondicaoDownload c;
  if (!periodo_.Vazio())
    Juntar(c.texto, ligado ? periodo_.ParaSql(kCondicaoPeriodo, c.valores) : periodo_.ParaSql(kCondicaoPeriodo));
  if (empresa_ > 0) {
    Juntar(c.texto, std::string("DXML.CODIGOEMPRESA = ") + (ligado ? ":PEMPRESA" : std::to_string(empresa_)));
    if (ligado) c.valores.Adicionar("PEMPRESA", TnValor(static_cast<std::int16_t>(empresa_)));
  }
  const int status = ValorStatusDownload(status_);
  if (status_ == TnStatusDownloadXMLeSocial::sConcluido)
    Juntar(c.texto, "DXML.STATUS IN(" + std::to_string(status) + ", " +
                        std::to_string(ValorStatusDownload(TnStatusDownloadXMLeSocial::sTodos)) + ")");
  else if (status_ != TnStatusDownloadXMLeSocial::sTodos)
    Juntar(c.texto, "DXML.STATUS = " + std::to_string(status));
  return c;
}

std::string TnRuvFiltroPeriodoXml::Filter() const { return Montar(false).texto; }
TnCondicaoDownload TnRuvFiltroPeriodoXml::Condicao() const { return Montar(true); }

void TnRuvFiltroPeriodoXml::Filtrar(TnClientDataSet& ds) const {
  PegarMapa<TMapFiltroDownload>(ds);
  ds.SetFiltered(false);
  ds.SetFilter(SemAlias(Filter()));
  ds.SetFiltered(true);
}

void TnRuvFiltroController::Ler(bool comStatus) {
  const int empresa = InteiroDeTextoOuZero(painel_.GetControlValues("pCodigoEmpresa"));
  const TnData inicio = TnData::Ler(painel_.GetControlValues("pDataInicial")).value_or(TnData());
  const TnData fim = TnData::Ler(painel_.GetControlValues("pDataFinal")).value_or(TnData());
  const int status = InteiroDeTextoOuZero(painel_.GetControlValues("pStatus"));
  filtro_.Competencia(!inicio.EhZero() && !fim.EhZero() ? TPeriodo(inicio, fim) : TPeriodo())
      .Empresa(empresa)
      .LimparStatus();
  if (comStatus && status >= 0 && status <= ValorStatusDownload(TnStatusDownloadXMLeSocial::sTodos))
    filtro_.Status(static_cast<TnStatusDownloadXMLeSocial>(status));
}

std::string TnRuvFiltroController::Filtrar(bool comStatus) {
  Ler(comStatus);
  return filtro_.Filter();
}

TnCondicaoDownload TnRuvFiltroController::Condicao(bool comStatus) {
  Ler(comStatus);
  return filtro_.Condicao();
}

TnRuvCursorContarCardsDownload::TnRuvCursorContarCardsDownload(const TnCondicaoDownload& condicao)
    : TnCursorMap(
          "SELECT CAST(CASE DXML.STATUS WHEN 0 THEN 'Agendados' WHEN 1 THEN 'Processando' WHEN 2 THEN 'Verificar' "
          "WHEN 3 THEN 'Sucesso' WHEN 4 THEN 'Sucesso' END AS VARCHAR(11)) DESCRSTATUS, COUNT(*) AS QTD "
          "FROM DOWNLOADXMLESOCIAL DXML JOIN (SELECT DISTINCT CODIGOEMPRESA FROM ESOCIALCFG) ESCFG "
          "ON DXML.CODIGOEMPRESA = ESCFG.CODIGOEMPRESA " +
              (condicao.texto.empty() ? std::string() : "WHERE " + condicao.texto + " ") +
              "GROUP BY 1",
          condicao.valores) {}

}  // namespace corvane
