#pragma once
// One worker loan of the worker-credit listing as the two importers read it
// (file or automations queue), the conversions of its texts, and the
// interface both importers offer the loan import screen. The importers only
// read and convert; the screen matches and writes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace report {
class TnpqPowerParam;
}
namespace fw {
class TnFraProgresso;
class TnAviso;
}  // namespace fw

namespace corvane {

inline constexpr const char* kMsgCarregandoLinhasConsignado = "Carregando para memória as linhas do arquivo...";

struct TNruveConsignadoRegistro {
  std::string IfConcessoraCodigo;
  std::string IfConcessoraDescricao;
  std::string Contrato;
  std::string CPF;
  std::string Matricula;
  int InscricaoEmpregadorCodigo = 0;
  std::string InscricaoEmpregadorDescricao;
  std::string NumeroInscricaoEmpregador;
  std::string NomeTrabalhador;
  std::string NomeEmpregador;
  fw::TnData DataInicioContrato;
  fw::TnData DataFimContrato;
  std::optional<fw::TnData> CompetenciaInicioDesconto;  // nullopt: the empty date
  std::optional<fw::TnData> CompetenciaFimDesconto;
  fw::TnDecimal TotalParcelas;
  fw::TnDecimal ValorParcela;
  fw::TnDecimal ValorEmprestimo;
  fw::TnDecimal ValorLiberado;
  int QtdPagamentos = 0;
  int QtdEscrituracoes = 0;
  int CategoriaTrabalhadorCodigo = 0;
  std::string CategoriaTrabalhadorDescricao;
  std::optional<fw::TnData> Competencia;
  int InscricaoEstabelecimentoCodigo = 0;
  std::string InscricaoEstabelecimentoDescricao;
  std::string NumeroInscricaoEstabelecimento;
  std::optional<fw::TnData> DataAdmissao;  // the JSON listing only
};

using TnListaConsignado = std::vector<TNruveConsignadoRegistro>;

// The text as a whole number; 0 when it is not one.
int InteiroConsignado(std::string_view texto);
// Day/month/year (or year-month-day), with an optional time after it; any other text (the empty
// one too) throws std::invalid_argument naming it.
fw::TnData DataConsignado(std::string_view texto);
// Day/month/year, else month/year (its first day), else the empty date.
std::optional<fw::TnData> CompetenciaConsignado(std::string_view texto);
// The file's amount: "1,234.56" drops its thousands commas; a text with no
// "." whose only "," is followed by one or two digits at its end takes that
// comma for the decimal separator ("150,00"); 0 when not a number.
fw::TnDecimal ValorConsignado(std::string_view texto);

// A file's whole UTF-8 text, its byte-order mark dropped; a file that cannot
// be opened throws std::runtime_error naming it.
std::string TextoArquivoConsignado(const std::string& nome);

class inRuvImporteConsignadoInterface {
 public:
  virtual ~inRuvImporteConsignadoInterface() = default;
  virtual inRuvImporteConsignadoInterface& SetParams(report::TnpqPowerParam& params) = 0;
  virtual inRuvImporteConsignadoInterface& SetProgresso(fw::TnFraProgresso* progresso) = 0;
  virtual inRuvImporteConsignadoInterface& SetAviso(fw::TnAviso& aviso) = 0;
  // The loans read; nothing when the importer refused to read (a message says why).
  virtual std::optional<TnListaConsignado> Importar() = 0;
};

// What both importers keep of their setters.
class TnRuvImporteConsignadoBase : public inRuvImporteConsignadoInterface {
 public:
  inRuvImporteConsignadoInterface& SetParams(report::TnpqPowerParam& params) override {
    params_ = &params;
    return *this;
  }
  inRuvImporteConsignadoInterface& SetProgresso(fw::TnFraProgresso* progresso) override {
    progresso_ = progresso;
    return *this;
  }
  inRuvImporteConsignadoInterface& SetAviso(fw::TnAviso& aviso) override {
    aviso_ = &aviso;
    return *this;
  }

 protected:
  // The panel's text of an alias, without surrounding blanks.
  std::string TextoParam(std::string_view alias) const;
  // Appends the `total` records `registro` converts, stepping the partial
  // bar; a conversion error is passed on with `onde(i)` (the line or element) before it.
  void ConverterComProgresso(std::size_t total, const std::function<TNruveConsignadoRegistro(std::size_t)>& registro,
                             const std::function<std::string(std::size_t)>& onde, TnListaConsignado& destino);
  report::TnpqPowerParam* params_ = nullptr;
  fw::TnFraProgresso* progresso_ = nullptr;
  fw::TnAviso* aviso_ = nullptr;
};

}  // namespace corvane
