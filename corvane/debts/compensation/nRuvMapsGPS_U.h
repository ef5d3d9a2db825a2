#pragma once
// Typed views of the rows the GPS consolidation walks: a company GPS debt
// and a compensation credit.
#include <array>

#include "corvane/frame/nFieldMapper_U.h"

namespace corvane {

// A debt of DEBITOGPS.
struct TMapDebitoGPS {
  TnField* CodigoEmpresa = nullptr;
  TnField* CodigoEstab = nullptr;
  TnField* ChaveDebitoGPS = nullptr;
  TnField* DataLctoCtr = nullptr;
  TnField* CodigoImposto = nullptr;
  TnField* VariacaoImposto = nullptr;
  TnField* CodigoOutEmp = nullptr;
  TnField* ClassifOrgan = nullptr;
  TnField* ValorSegurado = nullptr;
  TnField* ValorEmpresa = nullptr;
  TnField* ValorDeducao = nullptr;
  TnField* ValorTerceiro = nullptr;
  TnField* ValorCompensacaoMObra = nullptr;
  TnField* ValorCompensacao = nullptr;
  TnField* ValorDebito = nullptr;
  TnField* ChaveAcum = nullptr;
  TnField* TipoGPS = nullptr;
  TnField* IsencaoFilantropia = nullptr;
  TnField* ValorINSSConvenio = nullptr;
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
  TnField* CodigoEmpresa = nullptr;
  TnField* CodigoINSSComp = nullptr;
  TnField* CodigoEstab = nullptr;
  TnField* ClassifOrgan = nullptr;
  TnField* CodigoOutEmp = nullptr;
  TnField* Compet = nullptr;
  TnField* CompetCorrecao = nullptr;
  TnField* PercCompens = nullptr;
  TnField* ValorOrig = nullptr;
  TnField* FormaCorrecao = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPA(TMapCompGPS, CodigoEmpresa),  FW_CAMPO_MAPA(TMapCompGPS, CodigoINSSComp),
                      FW_CAMPO_MAPA(TMapCompGPS, CodigoEstab),    FW_CAMPO_MAPA(TMapCompGPS, ClassifOrgan),
                      FW_CAMPO_MAPA(TMapCompGPS, CodigoOutEmp),   FW_CAMPO_MAPA(TMapCompGPS, Compet),
                      FW_CAMPO_MAPA(TMapCompGPS, CompetCorrecao), FW_CAMPO_MAPA(TMapCompGPS, PercCompens),
                      FW_CAMPO_MAPA(TMapCompGPS, ValorOrig),      FW_CAMPO_MAPA(TMapCompGPS, FormaCorrecao)};
  }
};

}  // namespace corvane
