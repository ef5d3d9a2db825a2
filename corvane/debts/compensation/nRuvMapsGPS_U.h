#pragma once
// Typed views of the rows the GPS consolidation walks: a company GPS debt
// and a compensation credit.
#include <array>

#include "corvane/frame/nFieldMapper_U.h"

namespace corvane {

// A debt of DEBITOGPS.
struct TMapDebitoGPS {
  fw::TnField* CodigoEmpresa = nullptr;
  fw::TnField* CodigoEstab = nullptr;
  fw::TnField* ChaveDebitoGPS = nullptr;
  fw::TnField* DataLctoCtr = nullptr;
  fw::TnField* CodigoImposto = nullptr;
  fw::TnField* VariacaoImposto = nullptr;
  fw::TnField* CodigoOutEmp = nullptr;
  fw::TnField* ClassifOrgan = nullptr;
  fw::TnField* ValorSegurado = nullptr;
  fw::TnField* ValorEmpresa = nullptr;
  fw::TnField* ValorDeducao = nullptr;
  fw::TnField* ValorTerceiro = nullptr;
  fw::TnField* ValorCompensacaoMObra = nullptr;
  fw::TnField* ValorCompensacao = nullptr;
  fw::TnField* ValorDebito = nullptr;
  fw::TnField* ChaveAcum = nullptr;
  fw::TnField* TipoGPS = nullptr;
  fw::TnField* IsencaoFilantropia = nullptr;
  fw::TnField* ValorINSSConvenio = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPA(TMapDebitoGPS, CodigoEmpresa),
                      FW_CAMPO_MAPA(TMapDebitoGPS, CodigoEstab),
                      FW_CAMPO_MAPA(TMapDebitoGPS, ChaveDebitoGPS),
                      FW_CAMPO_MAPA(TMapDebitoGPS, DataLctoCtr),
                      FW_CAMPO_MAPA(TMapDebitoGPS, CodigoImposto),
                      FW_CAMPO_MAPA(TMapDebitoGPS, VariacaoImposto),
                      FW_CAMPO_MAPA(TMapDebitoGPS, CodigoOutEmp),
                      FW_CAMPO_MAPA(TMapDebitoGPS, ClassifOrgan),
                      FW_CAMPO_MAPA(TMapDebitoGPS, ValorSegurado),
                      FW_CAMPO_MAPA(TMapDebitoGPS, ValorEmpresa),
                      FW_CAMPO_MAPA(TMapDebitoGPS, ValorDeducao),
                      FW_CAMPO_MAPA(TMapDebitoGPS, ValorTerceiro),
                      FW_CAMPO_MAPA(TMapDebitoGPS, ValorCompensacaoMObra),
                      FW_CAMPO_MAPA(TMapDebitoGPS, ValorCompensacao),
                      FW_CAMPO_MAPA(TMapDebitoGPS, ValorDebito),
                      FW_CAMPO_MAPA(TMapDebitoGPS, ChaveAcum),
                      FW_CAMPO_MAPA(TMapDebitoGPS, TipoGPS),
                      FW_CAMPO_MAPA(TMapDebitoGPS, IsencaoFilantropia),
                      FW_CAMPO_MAPA(TMapDebitoGPS, ValorINSSConvenio)};
  }
};

// A credit of INSSCOMP.
struct TMapCompGPS {
  fw::TnField* CodigoEmpresa = nullptr;
  fw::TnField* CodigoINSSComp = nullptr;
  fw::TnField* CodigoEstab = nullptr;
  fw::TnField* ClassifOrgan = nullptr;
  fw::TnField* CodigoOutEmp = nullptr;
  fw::TnField* Compet = nullptr;
  fw::TnField* CompetCorrecao = nullptr;
  fw::TnField* PercCompens = nullptr;
  fw::TnField* ValorOrig = nullptr;
  fw::TnField* FormaCorrecao = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPA(TMapCompGPS, CodigoEmpresa),  FW_CAMPO_MAPA(TMapCompGPS, CodigoINSSComp),
                      FW_CAMPO_MAPA(TMapCompGPS, CodigoEstab),    FW_CAMPO_MAPA(TMapCompGPS, ClassifOrgan),
                      FW_CAMPO_MAPA(TMapCompGPS, CodigoOutEmp),   FW_CAMPO_MAPA(TMapCompGPS, Compet),
                      FW_CAMPO_MAPA(TMapCompGPS, CompetCorrecao), FW_CAMPO_MAPA(TMapCompGPS, PercCompens),
                      FW_CAMPO_MAPA(TMapCompGPS, ValorOrig),      FW_CAMPO_MAPA(TMapCompGPS, FormaCorrecao)};
  }
};

}  // namespace corvane
