#pragma once
// The generators of the EFD-Reinf series 2000 periodic events, each over its
// source of one company and competence, one transaction per key row:
// R-2010 services taken with INSS withheld (the bookkeeping layer's
// statement), R-2020 / R-2030 receipts (RECEBIMENTO, GPSORIGEM 3 / 5), R-2040
// payments to sports associations (OUTRAEMPPGTO, GPSORIGEM 5), R-2050 the
// Funrural of rural production sold (one per federal inscription, keyed by
// its lowest establishment), R-2055 rural production bought, R-2060 the
// employer contribution on gross revenue by establishment and, when the
// main establishment is selected, by construction work. The lookup of a
// processed key reads the event's key table (ESOCIALDADOSR2010 ...).
#include <array>
#include <string>

#include "nRuvEFDReinfGerarEventosPeriodicos_U.h"
#include "platform/framework/datasets/nMapaCampos_U.h"

namespace ostrel {

inline constexpr const char* kMsgSemApuracaoFunrural =
    "Não existe apuração do Funrural no período para gerar o Evento R-2050!";
inline constexpr const char* kMsgMenuApuracaoFunrural =
    "A apuração do Funrural deve ser realizada no módulo fiscal através do menu: "
    "\"Impostos\\Federais\\Apuração dos Impostos\"!";
inline constexpr const char* kMsgSemApuracaoContribuicao =
    "Não existe apuração da Contribuição Previdenciária no período para gerar o Evento R-2060!";
inline constexpr const char* kMsgMenuApuracaoContribuicao =
    "A apuração da Contribuição Previdenciária deve ser realizada no módulo fiscal através do menu: "
    "\"Impostos\\Federais\\Apuração dos Impostos\"!";
inline constexpr const char* kMsgSemAquisicaoProducaoRural =
    "Não existem registros de Aquisição de Produção Rural no período para gerar o Evento R-2055!";
inline constexpr const char* kMsgEstabSemCAEPF =
    "Foram encontrados estabelecimentos sem informação Cadastro de Atividade Econômica da Pessoa Física (CAEPF).";

// The fiscal module's computations the gates look for (PERIODOAPURADOFIS.TIPOIMPOSTO).
inline constexpr int kTipoImpostoFunrural = 11;
inline constexpr int kTipoImpostoContribuicaoPatronal = 45;

struct TMapCurOutraEmpresaEstab {
  fw::TnField* CODIGOOUTEMP = nullptr;  // none in R-2040's cursor
  fw::TnField* CODIGOESTAB = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPEADO(TMapCurOutraEmpresaEstab, CODIGOOUTEMP),
                      FW_CAMPO_MAPEADO(TMapCurOutraEmpresaEstab, CODIGOESTAB)};
  }
};
using TMapCurR2010 = TMapCurOutraEmpresaEstab;
using TMapCurR2020 = TMapCurOutraEmpresaEstab;
using TMapCurR2030 = TMapCurOutraEmpresaEstab;
using TMapCurR2040 = TMapCurOutraEmpresaEstab;
struct TMapCurR2050 {
  fw::TnField* CODIGOESTAB = nullptr;
  static auto Campos() { return std::array{FW_CAMPO_MAPEADO(TMapCurR2050, CODIGOESTAB)}; }
};
struct TMapCurR2055 {
  fw::TnField* CODIGOESTAB = nullptr;
  fw::TnField* INSCRFEDERAL = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPEADO(TMapCurR2055, CODIGOESTAB), FW_CAMPO_MAPEADO(TMapCurR2055, INSCRFEDERAL)};
  }
};
struct TMapCurR2060 {
  fw::TnField* CODIGOESTAB = nullptr;
  fw::TnField* CODIGOOBRA = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPEADO(TMapCurR2060, CODIGOESTAB), FW_CAMPO_MAPEADO(TMapCurR2060, CODIGOOBRA)};
  }
};

// The walk the series 2000 share: the source rows in the cursor's order, each
// row's key, the lookup of a processed transaction of the key, the recording.
class TnEFDReinfGerarEventosPeriodicosSerie2000 : public TnEFDReinfGerarEventosPeriodicos {
 public:
  using TnEFDReinfGerarEventosPeriodicos::TnEFDReinfGerarEventosPeriodicos;

 protected:
  void AgendarEventos() override;
  virtual std::string PegarSQLAgendamento() const = 0;
  // By default the company and the competence's first and last instants.
  virtual fw::TnValores ValoresAgendamento() const;
  // Binds the generator's map to the open cursor (and orders it when the statement cannot).
  virtual void MapearCursor(fw::TnClientDataSet& cursor) = 0;
  virtual TnChaveEventoPeriodico ChaveLinha() const = 0;
  // The lookup's conditions beyond company, event and competence, and their values.
  virtual std::string CondicaoEventoProcessado() const = 0;
  virtual fw::TnValores ValoresEventoProcessado() const = 0;
  bool ExisteEventoProcessado() const;
  // The establishment filter on a column, and (when given) the other-company filter.
  std::string FiltroEstab(const char* coluna) const;
  std::string FiltroOutraEmpresa(const char* coluna) const;
};

class TnEFDReinfGerarEventosPeriodicosR2010 : public TnEFDReinfGerarEventosPeriodicosSerie2000 {
 public:
  using TnEFDReinfGerarEventosPeriodicosSerie2000::TnEFDReinfGerarEventosPeriodicosSerie2000;

 protected:
  std::string PegarEvento() const override { return "R-2010"; }
  std::string PegarSQLAgendamento() const override;
  void MapearCursor(fw::TnClientDataSet& cursor) override;
  TnChaveEventoPeriodico ChaveLinha() const override;
  std::string CondicaoEventoProcessado() const override;
  fw::TnValores ValoresEventoProcessado() const override;
  TMapCurR2010* FMapCurR2010 = nullptr;
};

// R-2020 (GPSORIGEM 3) and, deriving from it, R-2030 (5): keyed by establishment then other company.
class TnEFDReinfGerarEventosPeriodicosR2020 : public TnEFDReinfGerarEventosPeriodicosSerie2000 {
 public:
  using TnEFDReinfGerarEventosPeriodicosSerie2000::TnEFDReinfGerarEventosPeriodicosSerie2000;

 protected:
  std::string PegarEvento() const override { return "R-2020"; }
  bool ValidarEstabelecimentosCNO() override { return true; }
  virtual int GPSOrigem() const { return 3; }
  std::string PegarSQLAgendamento() const override;
  void MapearCursor(fw::TnClientDataSet& cursor) override;
  TnChaveEventoPeriodico ChaveLinha() const override;
  std::string CondicaoEventoProcessado() const override;
  fw::TnValores ValoresEventoProcessado() const override;
  TMapCurR2020* FMapCurR2020 = nullptr;
};

class TnEFDReinfGerarEventosPeriodicosR2030 : public TnEFDReinfGerarEventosPeriodicosR2020 {
 public:
  using TnEFDReinfGerarEventosPeriodicosR2020::TnEFDReinfGerarEventosPeriodicosR2020;

 protected:
  std::string PegarEvento() const override { return "R-2030"; }
  bool ValidarEstabelecimentosCNO() override { return TnEFDReinfGerarEventosPeriodicos::ValidarEstabelecimentosCNO(); }
  int GPSOrigem() const override { return 5; }
};

// R-2040 and R-2050: keyed by establishment alone.
class TnEFDReinfGerarEventosPeriodicosPorEstab : public TnEFDReinfGerarEventosPeriodicosSerie2000 {
 public:
  using TnEFDReinfGerarEventosPeriodicosSerie2000::TnEFDReinfGerarEventosPeriodicosSerie2000;

 protected:
  TnChaveEventoPeriodico ChaveLinha() const override;
  std::string CondicaoEventoProcessado() const override;
  fw::TnValores ValoresEventoProcessado() const override;
  fw::TnField* FCampoEstab = nullptr;  // the CODIGOESTAB of the subclass's map
};

class TnEFDReinfGerarEventosPeriodicosR2040 : public TnEFDReinfGerarEventosPeriodicosPorEstab {
 public:
  using TnEFDReinfGerarEventosPeriodicosPorEstab::TnEFDReinfGerarEventosPeriodicosPorEstab;

 protected:
  std::string PegarEvento() const override { return "R-2040"; }
  std::string PegarSQLAgendamento() const override;
  void MapearCursor(fw::TnClientDataSet& cursor) override;
  TMapCurR2040* FMapCurR2040 = nullptr;
};

class TnEFDReinfGerarEventosPeriodicosR2050 : public TnEFDReinfGerarEventosPeriodicosPorEstab {
 public:
  using TnEFDReinfGerarEventosPeriodicosPorEstab::TnEFDReinfGerarEventosPeriodicosPorEstab;

 protected:
  std::string PegarEvento() const override { return "R-2050"; }
  bool PodeGerar() override;
  bool ExisteApuracaoFunrural();
  std::string PegarSQLAgendamento() const override;
  fw::TnValores ValoresAgendamento() const override;
  void MapearCursor(fw::TnClientDataSet& cursor) override;
  TMapCurR2050* FMapCurR2050 = nullptr;
};

class TnEFDReinfGerarEventosPeriodicosR2055 : public TnEFDReinfGerarEventosPeriodicosSerie2000 {
 public:
  using TnEFDReinfGerarEventosPeriodicosSerie2000::TnEFDReinfGerarEventosPeriodicosSerie2000;

 protected:
  std::string PegarEvento() const override { return "R-2055"; }
  bool PodeGerar() override;
  bool ExisteAquisicaoProducaoRural();
  bool ValidarCAEPF();
  std::string PegarSQLAgendamento() const override;
  void MapearCursor(fw::TnClientDataSet& cursor) override;
  TnChaveEventoPeriodico ChaveLinha() const override;
  std::string CondicaoEventoProcessado() const override;
  fw::TnValores ValoresEventoProcessado() const override;
  TMapCurR2055* FMapCurR2055 = nullptr;
};

class TnEFDReinfGerarEventosPeriodicosR2060 : public TnEFDReinfGerarEventosPeriodicosSerie2000 {
 public:
  using TnEFDReinfGerarEventosPeriodicosSerie2000::TnEFDReinfGerarEventosPeriodicosSerie2000;

 protected:
  std::string PegarEvento() const override { return "R-2060"; }
  bool ValidarEstabelecimentosCNO() override { return true; }
  bool PodeGerar() override;
  bool ExisteApuracaoContribuicao();
  bool Estabelecimento1Selecionado() const;
  std::string PegarSQLAgendamento() const override;
  fw::TnValores ValoresAgendamento() const override;
  void MapearCursor(fw::TnClientDataSet& cursor) override;
  TnChaveEventoPeriodico ChaveLinha() const override;
  std::string CondicaoEventoProcessado() const override;
  fw::TnValores ValoresEventoProcessado() const override;
  TMapCurR2060* FMapCurR2060 = nullptr;
};

}  // namespace ostrel
