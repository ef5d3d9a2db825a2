#pragma once
// The comparative statements of the EFD-Reinf periodic events: for every
// processed transaction of the month of one event (not replaced by a
// processed rectification), the system's row or rows read from the stored
// event XML (AMBIENTE 1, "Tavirel") beside the rows of the government's
// evtTotal return (AMBIENTE 2, "Reinf"), and both sides flagged
// (TEMDIFERENCA) when their totals differ. Totals are summed as exact cents.
// R-2040 compares per association; R-2055 shows nothing for a transaction
// without a return.
#include <cstdint>
#include <string>
#include <vector>

#include "nEFDReinfDemonstrativoEvento_U.h"
#include "platform/bookkeeping/nEventosReinf_U.h"

namespace ostrel {

// The columns every comparative writes (by name, any case).
struct TMapComparativoComum {
  fw::TnField* CodigoTransacao = nullptr;
  fw::TnField* TemDiferenca = nullptr;
  fw::TnField* Ambiente = nullptr;
  fw::TnField* CodReceitaTran = nullptr;
  fw::TnField* NumeroRecibo = nullptr;
  static auto Campos() {
    using M = TMapComparativoComum;
    return std::array{FW_CAMPO_MAPEADO(M, CodigoTransacao), FW_CAMPO_MAPEADO(M, TemDiferenca),
                      FW_CAMPO_MAPEADO(M, Ambiente), FW_CAMPO_MAPEADO(M, CodReceitaTran),
                      FW_CAMPO_MAPEADO(M, NumeroRecibo)};
  }
};

inline constexpr int kAmbienteTavirel = 1;
inline constexpr int kAmbienteReinf = 2;

class TnEFDReinfDemonstrativoComparativo : public TnEFDReinfDemonstrativoEvento {
 public:
  TnEFDReinfDemonstrativoComparativo(fw::TnClientDataSet& dataSet, bookkeeping::TnReinfEventos evento,
                                     std::string indice);
  void PrepararDataSetEventos() override;
  std::string PegarMensagemProgresso() const override;

 protected:
  void GerarDados() override;
  // The transaction's steps: system rows, return rows, comparison.
  virtual void ProcessarTransacao(const TMapCurComparativo& cur);
  void AdicionarLinhaSistema(const TMapCurComparativo& cur);
  void AdicionarLinhasRetorno(const TMapCurComparativo& cur);
  void CompararAmbientes();

  // The member's rows, its XML loaded.
  virtual void EscreverLinhasSistema() = 0;
  virtual void EscreverLinhasRetorno(const std::string& prefixo, const std::string& recibo) = 0;
  // The member's compared amounts of the current row.
  virtual fw::TnDecimal TotalDaLinha() const = 0;
  // R-2010 counts the base of the first row of a side once.
  virtual fw::TnDecimal TotalDoConjunto(const std::vector<fw::TnBookmark>& linhas);

  // Appends the row's common columns (TEMDIFERENCA false); code empty: the
  // transaction code as text.
  void IniciarLinha(int ambiente, const std::string& codigoReceita = {}, const std::string& recibo = {});
  // The rows of the current transaction on a side (and, with a CNPJ, of
  // that association); the set's restriction of the dataset is lifted
  // before returning, also on failure.
  std::vector<fw::TnBookmark> Conjunto(int ambiente, const std::string& campoCNPJ = {},
                                       const std::string& cnpj = {});
  fw::TnDecimal SomarAmbiente(int ambiente, const std::string& campoCNPJ = {}, const std::string& cnpj = {});
  void MarcarDiferenca(int ambiente, const std::string& campoCNPJ = {}, const std::string& cnpj = {});

  std::int64_t TransacaoAtual() const { return transacao_; }
  const TMapComparativoComum& Comum() const;

 private:
  bookkeeping::TnReinfEventos evento_;
  std::string indice_;
  std::int64_t transacao_ = 0;
};

class TnEFDReinfDemonstrativoR2010Comparativo : public TnEFDReinfDemonstrativoComparativo {
 public:
  struct TMapDataSetEvt {
    fw::TnField* CNPJPrestador = nullptr;
    fw::TnField* BCRetencao = nullptr;
    fw::TnField* VlrContrPrev = nullptr;
    fw::TnField* VlrContrPrevExig = nullptr;
    static auto Campos() {
      return std::array{FW_CAMPO_MAPEADO(TMapDataSetEvt, CNPJPrestador), FW_CAMPO_MAPEADO(TMapDataSetEvt, BCRetencao),
                        FW_CAMPO_MAPEADO(TMapDataSetEvt, VlrContrPrev),
                        FW_CAMPO_MAPEADO(TMapDataSetEvt, VlrContrPrevExig)};
    }
  };
  explicit TnEFDReinfDemonstrativoR2010Comparativo(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoComparativo(ds, bookkeeping::TnReinfEventos::R2010,
                                           "CNPJPrestador;CodigoTransacao;Ambiente") {}

 protected:
  void EscreverLinhasSistema() override;
  void EscreverLinhasRetorno(const std::string& prefixo, const std::string& recibo) override;
  fw::TnDecimal TotalDaLinha() const override;
  fw::TnDecimal TotalDoConjunto(const std::vector<fw::TnBookmark>& linhas) override;
};

class TnEFDReinfDemonstrativoR2020Comparativo : public TnEFDReinfDemonstrativoComparativo {
 public:
  struct TMapDataSetEvt {
    fw::TnField* CNPJPrestador = nullptr;
    fw::TnField* BCRetencao = nullptr;
    fw::TnField* VlrContrPrev = nullptr;
    fw::TnField* VlrContrPrevAdic = nullptr;
    fw::TnField* VlrContrPrevSusp = nullptr;
    fw::TnField* VlrContrPrevAdicSusp = nullptr;
    static auto Campos() {
      return std::array{FW_CAMPO_MAPEADO(TMapDataSetEvt, CNPJPrestador), FW_CAMPO_MAPEADO(TMapDataSetEvt, BCRetencao),
                        FW_CAMPO_MAPEADO(TMapDataSetEvt, VlrContrPrev), FW_CAMPO_MAPEADO(TMapDataSetEvt, VlrContrPrevAdic),
                        FW_CAMPO_MAPEADO(TMapDataSetEvt, VlrContrPrevSusp),
                        FW_CAMPO_MAPEADO(TMapDataSetEvt, VlrContrPrevAdicSusp)};
    }
  };
  explicit TnEFDReinfDemonstrativoR2020Comparativo(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoComparativo(ds, bookkeeping::TnReinfEventos::R2020,
                                           "CNPJPrestador;CodigoTransacao;Ambiente") {}

 protected:
  void EscreverLinhasSistema() override;
  void EscreverLinhasRetorno(const std::string& prefixo, const std::string& recibo) override;
  fw::TnDecimal TotalDaLinha() const override;

 private:
  void EscreverTomador(const std::string& grupo);
};

class TnEFDReinfDemonstrativoR2040Comparativo : public TnEFDReinfDemonstrativoComparativo {
 public:
  struct TMapDataSetEvt {
    fw::TnField* CNPJAssociacao = nullptr;
    fw::TnField* VlrBruto = nullptr;
    fw::TnField* VlrRetencao = nullptr;
    fw::TnField* VlrRetencaoSusp = nullptr;
    static auto Campos() {
      return std::array{FW_CAMPO_MAPEADO(TMapDataSetEvt, CNPJAssociacao), FW_CAMPO_MAPEADO(TMapDataSetEvt, VlrBruto),
                        FW_CAMPO_MAPEADO(TMapDataSetEvt, VlrRetencao), FW_CAMPO_MAPEADO(TMapDataSetEvt, VlrRetencaoSusp)};
    }
  };
  explicit TnEFDReinfDemonstrativoR2040Comparativo(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoComparativo(ds, bookkeeping::TnReinfEventos::R2040,
                                           "CNPJAssociacao;CodigoTransacao;Ambiente") {}

 protected:
  void ProcessarTransacao(const TMapCurComparativo& cur) override;
  void EscreverLinhasSistema() override;
  void EscreverLinhasRetorno(const std::string& prefixo, const std::string& recibo) override;
  fw::TnDecimal TotalDaLinha() const override;

 private:
  // The associations of the transaction's system rows, in the order first met.
  std::vector<std::string> FLstCNPJAssociacao;
};

// R-2050, R-2055 and R-2060: the establishment and the two amounts.
struct TMapDataSetEvtComparativoEstab {
  fw::TnField* CNPJEstab = nullptr;
  fw::TnField* VlrContrPrev = nullptr;
  fw::TnField* VlrContrPrevExig = nullptr;
  static auto Campos() {
    using M = TMapDataSetEvtComparativoEstab;
    return std::array{FW_CAMPO_MAPEADO(M, CNPJEstab), FW_CAMPO_MAPEADO(M, VlrContrPrev),
                      FW_CAMPO_MAPEADO(M, VlrContrPrevExig)};
  }
};

// What R-2050, R-2055 and R-2060 share: the establishment carried from one
// side to the other, and the compared amounts.
class TnEFDReinfDemonstrativoComparativoEstab : public TnEFDReinfDemonstrativoComparativo {
 public:
  using TMapDataSetEvt = TMapDataSetEvtComparativoEstab;
  using TnEFDReinfDemonstrativoComparativo::TnEFDReinfDemonstrativoComparativo;

 protected:
  fw::TnDecimal TotalDaLinha() const override;
  // The return's revenue groups under the prefix: code, CNPJ, the two amounts.
  void EscreverGruposRetorno(const std::string& caminhoGrupo, const char* codigo, const char* valor,
                             const char* valorSusp, const std::string& recibo, const std::string& caminhoCNPJ = {});
  std::string FCNPJEstab;
};

class TnEFDReinfDemonstrativoR2050Comparativo : public TnEFDReinfDemonstrativoComparativoEstab {
 public:
  explicit TnEFDReinfDemonstrativoR2050Comparativo(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoComparativoEstab(ds, bookkeeping::TnReinfEventos::R2050,
                                                "CNPJEstab;CodigoTransacao;Ambiente") {}

 protected:
  void EscreverLinhasSistema() override;
  void EscreverLinhasRetorno(const std::string& prefixo, const std::string& recibo) override;
};

class TnEFDReinfDemonstrativoR2055Comparativo : public TnEFDReinfDemonstrativoComparativoEstab {
 public:
  explicit TnEFDReinfDemonstrativoR2055Comparativo(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoComparativoEstab(ds, bookkeeping::TnReinfEventos::R2055, "CodigoTransacao;Ambiente") {}

 protected:
  // The return side first, the system row from inside it; nothing without
  // a return.
  void ProcessarTransacao(const TMapCurComparativo& cur) override;
  void EscreverLinhasSistema() override;
  void EscreverLinhasRetorno(const std::string& prefixo, const std::string& recibo) override;

 private:
  const TMapCurComparativo* cursor_ = nullptr;
};

class TnEFDReinfDemonstrativoR2060Comparativo : public TnEFDReinfDemonstrativoComparativoEstab {
 public:
  explicit TnEFDReinfDemonstrativoR2060Comparativo(fw::TnClientDataSet& ds)
      : TnEFDReinfDemonstrativoComparativoEstab(ds, bookkeeping::TnReinfEventos::R2060,
                                                "CNPJEstab;CodigoTransacao;Ambiente") {}

 protected:
  void EscreverLinhasSistema() override;
  void EscreverLinhasRetorno(const std::string& prefixo, const std::string& recibo) override;
};

}  // namespace ostrel
