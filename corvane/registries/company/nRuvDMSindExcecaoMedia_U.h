#pragma once
// Average exceptions of a union (SINDEXCECAOMEDIA): how a union's agreement
// takes the averages of variable pay and overtime; under each exception its
// month rows (SINDEXCECAOMEDIADET: months, how many of the largest count,
// divisor) and its pay items (SINDEXCECAOMEDIAEVENTO). A pay item belongs
// to one exception of a union at most, and an exception of two or more pay
// items is always averaged grouped by months.
#include <cstdint>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgEventoEmOutraSequencia =
    "Não foi possível cadastrar o Evento.\r\nJá existe este evento cadastrado em outra Sequência deste Sindicato, "
    "Verifique!";
inline constexpr int kConsidMediaTresMaioresMenores = 2;  // "3 Maiores e 3 Menores"
inline constexpr int kFormaCalculoIndividual = 1;          // "Individual por evento"
inline constexpr int kFormaCalculoAgrupado = 2;            // "Agrupado por Meses Média"

// How many pay items the exception has (PEGARQTDREGISTROSINDEXCECAOMEDIAEVENTO).
std::int64_t QtdEventosExcecaoMedia(const fw::TnValor& codigoSind, const fw::TnValor& seqExcecaoMedia);

class TnRuvDMSindExcecaoMedia : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetChange(fw::TnField& campo) override;

  // "3 Maiores e 3 Menores" on the current row: every month of the average counts.
  bool TresMaioresEMenores() const;
};

class TnRuvDCSindExcecaoMedia : public fw::TnDMConsulta {};

class TnRuvDMSindExcecaoMediaDet : public fw::TnDMClientDataSet {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetAfterRefresh() override;

 private:
  const TnRuvDMSindExcecaoMedia* Excecao() const;
};

class TnRuvDCSindExcecaoMediaDet : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

class TnRuvDMSindExcecaoMediaEvento : public fw::TnDMClientDataSet {
 public:
  void ValidarDado() override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

 private:
  void AgruparPorMeses(const fw::TnValor& codigoSind, const fw::TnValor& seqExcecaoMedia);
};

class TnRuvDCSindExcecaoMediaEvento : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMSindExcecaoMedia_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMSindExcecaoMedia_U
