#pragma once
// The filter of the download periods' screen: a period, a company and a
// status, read from the quick-search panel by the controller and given as
// a condition over DOWNLOADXMLESOCIAL aliased DXML (bound, for the cursors)
// or as a dataset's own filter; and the count of the periods per status
// card, of the companies with an eSocial configuration only.
#include <array>
#include <memory>
#include <string>

#include "corvane/frame/nFieldMapper_U.h"
#include "nPeriodosDownload_U.h"
#include "nRuvFilaDownloadXmlEsocial_U.h"
#include "nStatusDownloadXMLeSocial_U.h"
#include "platform/framework/datasets/nCursorMap_U.h"

namespace report {
class TnpqPowerParam;
}  // namespace report

namespace corvane {

struct TMapFiltroDownload {
  fw::TnField* CODIGOEMPRESA = nullptr;
  fw::TnField* STATUS = nullptr;
  fw::TnField* DATAINICIAL = nullptr;
  fw::TnField* DATAFINAL = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPA(TMapFiltroDownload, CODIGOEMPRESA), FW_CAMPO_MAPA(TMapFiltroDownload, STATUS),
                      FW_CAMPO_MAPA(TMapFiltroDownload, DATAINICIAL), FW_CAMPO_MAPA(TMapFiltroDownload, DATAFINAL)};
  }
};

class TnRuvFiltroPeriodoXml {
 public:
  TnRuvFiltroPeriodoXml& Competencia(const TPeriodo& periodo);
  TnRuvFiltroPeriodoXml& Empresa(int empresa);
  // filtrar false: the status is cleared (Todos).
  TnRuvFiltroPeriodoXml& Status(TnStatusDownloadXMLeSocial status, bool filtrar = true);
  TnRuvFiltroPeriodoXml& LimparEmpresa();
  TnRuvFiltroPeriodoXml& LimparStatus();

  // The condition with its values written in: each part in parentheses,
  // joined by " AND "; empty when there is none.
  std::string Filter() const;
  // The same condition with its values bound.
  TnCondicaoDownload Condicao() const;
  // The dataset's own filter switched to this condition (over its columns,
  // without the alias).
  void Filtrar(fw::TnClientDataSet& ds) const;

 private:
  TnCondicaoDownload Montar(bool ligado) const;
  TPeriodo periodo_;
  int empresa_ = 0;
  TnStatusDownloadXMLeSocial status_ = TnStatusDownloadXMLeSocial::sTodos;
};

// Reads the quick-search panel (pCodigoEmpresa, pDataInicial, pDataFinal,
// pStatus) into its filter, which it owns.
class TnRuvFiltroController {
 public:
  explicit TnRuvFiltroController(report::TnpqPowerParam& painel) : painel_(painel) {}
  static std::unique_ptr<TnRuvFiltroController> New(report::TnpqPowerParam& painel) {
    return std::make_unique<TnRuvFiltroController>(painel);
  }
  // The condition text; the status only when asked for.
  std::string Filtrar(bool comStatus);
  TnCondicaoDownload Condicao(bool comStatus);
  const TnRuvFiltroPeriodoXml& Filtro() const { return filtro_; }

 private:
  void Ler(bool comStatus);
  report::TnpqPowerParam& painel_;
  TnRuvFiltroPeriodoXml filtro_;
};

struct TMapCards {
  fw::TnField* DESCRSTATUS = nullptr;
  fw::TnField* QTD = nullptr;
  static auto Campos() { return std::array{FW_CAMPO_MAPA(TMapCards, DESCRSTATUS), FW_CAMPO_MAPA(TMapCards, QTD)}; }
};

// The periods per card ("Agendados", "Processando", "Verificar", "Sucesso"
// for 3 and 4), of the companies that have an ESOCIALCFG row, each counted once.
class TnRuvCursorContarCardsDownload : public fw::TnCursorMap<TMapCards> {
 public:
  explicit TnRuvCursorContarCardsDownload(const TnCondicaoDownload& condicao);
  static std::unique_ptr<TnRuvCursorContarCardsDownload> New(const TnCondicaoDownload& condicao) {
    return std::make_unique<TnRuvCursorContarCardsDownload>(condicao);
  }
};

}  // namespace corvane
