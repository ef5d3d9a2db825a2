/*
 * A single static table joins the name and caption of every output dataset to a function that
 * builds the statement shown in it. DataSetsDemonstrativoReinf copies out the names and captions,
 * and CriarDemonstrativosCloud runs the builders on one process's datasets. Both walk the same
 * table from top to bottom, so position i of one result describes position i of the other. A new
 * statement therefore needs one new row here, and its place in the table is its place on the
 * screen.
 */
#include "nRuvEFDReinfDemonstrativoCloudFactory_U.h"

#include <functional>

#include "nEFDReinfDemonstrativoComparativo_U.h"
#include "nEFDReinfDemonstrativoConsolidado_U.h"
#include "nEFDReinfDemonstrativoGeradosTavirel_U.h"
#include "nEFDReinfDemonstrativoSerie4000_U.h"
#include "nRuvDPEFDReinfDemonstrativoCloud_U.h"

namespace ostrel {

using namespace fw;

namespace {

using TnCriarDemonstrativo = std::function<std::unique_ptr<TnEFDReinfDemonstrativoEvento>(TnClientDataSet&)>;

// Wraps a statement class in a callable of one common type, so that rows for unrelated classes fit
// in the same table. T appears in no parameter and cannot be deduced, so each row names it
// explicitly.
template <class T>
TnCriarDemonstrativo Criador() {
  // The lambda captures nothing: the dataset arrives with each call, which lets one stored builder
  // serve any number of processes. Its declared return type makes every instantiation hand back
  // the base class pointer.
  return [](TnClientDataSet& ds) -> std::unique_ptr<TnEFDReinfDemonstrativoEvento> {
    return TnEFDReinfDemonstrativoEvento::Create<T>(ds);
  };
}

// A table row. The string_views inside dataSet point at string literals, which live as long as the
// program, so rows and copies of them own no text. A name assembled at run time would dangle here.
struct TnDemonstrativoDaTela {
  TnDataSetDemonstrativoReinf dataSet;
  TnCriarDemonstrativo criar;
};

// The list is built on the first call and then shared. Initialisation of a local static is
// thread-safe, and the const reference keeps callers from altering the order that both public
// functions depend on.
const std::vector<TnDemonstrativoDaTela>& DemonstrativosDaTela() {
  static const std::vector<TnDemonstrativoDaTela> lista = {
      {{"cdsGeradosTavirel2010", "R-2010 - Eventos Gerados pelo Tavirel"},
       Criador<TnEFDReinfDemonstrativoR2010GeradosTavirel>()},
      {{"cdsComparativo2010", "R-2010 - R-9001 - Comparativo EFD-Reinf x Tavirel"},
       Criador<TnEFDReinfDemonstrativoR2010Comparativo>()},
      {{"cdsConsolidados2010", "R-2010 - R-9011 - Consolidados"}, Criador<TnEFDReinfDemonstrativoR2010Consolidado>()},
      {{"cdsGeradosTavirel2020", "R-2020 - Eventos Gerados pelo Tavirel"},
       Criador<TnEFDReinfDemonstrativoR2020GeradosTavirel>()},
      {{"cdsComparativo2020", "R-2020 - R-9001 - Comparativo EFD-Reinf x Tavirel"},
       Criador<TnEFDReinfDemonstrativoR2020Comparativo>()},
      {{"cdsConsolidados2020", "R-2020 - R-9011 - Consolidados"}, Criador<TnEFDReinfDemonstrativoR2020Consolidado>()},
      {{"cdsGeradosTavirel2030", "R-2030 - Eventos Gerados pelo Tavirel"},
       Criador<TnEFDReinfDemonstrativoR2030GeradosTavirel>()},
      {{"cdsGeradosTavirel2040", "R-2040 - Eventos Gerados pelo Tavirel"},
       Criador<TnEFDReinfDemonstrativoR2040GeradosTavirel>()},
      {{"cdsComparativo2040", "R-2040 - R-9001 - Comparativo EFD-Reinf x Tavirel"},
       Criador<TnEFDReinfDemonstrativoR2040Comparativo>()},
      {{"cdsConsolidados2040", "R-2040 - R-9011 - Consolidados"}, Criador<TnEFDReinfDemonstrativoR2040Consolidado>()},
      {{"cdsGeradosTavirel2050", "R-2050 - Eventos Gerados pelo Tavirel"},
       Criador<TnEFDReinfDemonstrativoR2050GeradosTavirel>()},
      {{"cdsComparativo2050", "R-2050 - R-9001 - Comparativo EFD-Reinf x Tavirel"},
       Criador<TnEFDReinfDemonstrativoR2050Comparativo>()},
      {{"cdsConsolidados2050", "R-2050 - R-9011 - Consolidados"}, Criador<TnEFDReinfDemonstrativoR2050Consolidado>()},
      {{"cdsGeradosTavirel2055", "R-2055 - Eventos Gerados pelo Tavirel"},
       Criador<TnEFDReinfDemonstrativoR2055GeradosTavirel>()},
      {{"cdsComparativo2055", "R-2055 - R-9001 - Comparativo EFD-Reinf x Tavirel"},
       Criador<TnEFDReinfDemonstrativoR2055Comparativo>()},
      {{"cdsConsolidados2055", "R-2055 - R-9011 - Consolidados"}, Criador<TnEFDReinfDemonstrativoR2055Consolidado>()},
      {{"cdsGeradosTavirel2060", "R-2060 - Eventos Gerados pelo Tavirel"},
       Criador<TnEFDReinfDemonstrativoR2060GeradosTavirel>()},
      {{"cdsComparativo2060", "R-2060 - R-9001 - Comparativo EFD-Reinf x Tavirel"},
       Criador<TnEFDReinfDemonstrativoR2060Comparativo>()},
      {{"cdsConsolidados2060", "R-2060 - R-9011 - Consolidados"}, Criador<TnEFDReinfDemonstrativoR2060Consolidado>()},
      {{"cdsGeradosTavirel4010", "R-4010 - Eventos Gerados pelo Tavirel"},
       Criador<TnEFDReinfDemonstrativoR4010GeradosTavirel>()},
      {{"cdsGeradosTavirel4020", "R-4020 - Eventos Gerados pelo Tavirel"},
       Criador<TnEFDReinfDemonstrativoR4020GeradosTavirel>()},
      {{"cdsGeradosTavirel4040", "R-4040 - Eventos Gerados pelo Tavirel"},
       Criador<TnEFDReinfDemonstrativoR4040GeradosTavirel>()},
      {{"cdsGeradosTavirel4080", "R-4080 - Eventos Gerados pelo Tavirel"},
       Criador<TnEFDReinfDemonstrativoR4080GeradosTavirel>()},
      {{"cdsConsolidados9015", "R-9015 - Consolidados"}, Criador<TnEFDReinfDemonstrativoR9015Consolidado>()},
  };
  return lista;
}

}  // namespace

const std::vector<TnDataSetDemonstrativoReinf>& DataSetsDemonstrativoReinf() {
  // The lambda runs once, on the first call, and turns the rows into plain name and caption pairs
  // without exposing the builders.
  static const std::vector<TnDataSetDemonstrativoReinf> nomes = [] {
    std::vector<TnDataSetDemonstrativoReinf> r;
    for (const TnDemonstrativoDaTela& d : DemonstrativosDaTela()) r.push_back(d.dataSet);
    return r;
  }();
  return nomes;
}

// Each call makes new statement objects, while the table behind them stays shared.
std::vector<std::unique_ptr<TnEFDReinfDemonstrativoEvento>> CriarDemonstrativosCloud(
    TnRuvDPEFDReinfDemonstrativoCloud& processo) {
  std::vector<std::unique_ptr<TnEFDReinfDemonstrativoEvento>> lista;
  // The row's name is the only link between a statement class and its dataset, so it has to be the
  // name under which the process keeps that dataset.
  for (const TnDemonstrativoDaTela& d : DemonstrativosDaTela())
    lista.push_back(d.criar(processo.DataSetDemonstrativo(d.dataSet.nome)));
  return lista;
}

}  // namespace ostrel
