#pragma once
// What the government portal shows of a company's events, collected row by
// row while a worker's pages are read, then written to the layer's
// receipt-consultation data (ESOCIALCONSULTARECIBO), one object per
// reference kind ("ADMISSAO", "AFASTAMENTO", ...), made with the company.
//
// A row is an array of texts in the kind's layout (TnLeiauteConsultaPortal):
// the notification's token first, then the kind's fields, optionally
// followed by the complement marker ("Original", "Retificado"). Every field
// is checked before the row is kept: the receipt in its official form, CPFs
// with their check digits, dates as dd/mm/yyyy, texts cut to their columns;
// "NULL" or an empty text is an absent value. A refused row throws
// EConsultaPortal and leaves the object's rows as they were.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

class EConsultaPortal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a value of the row is read and stored.
enum class TnTipoValorPortal { Texto, Data, CPF };

// One position of a kind's row: the column it goes to (empty: not stored).
struct TnPosicaoPortal {
  const char* coluna;
  TnTipoValorPortal tipo = TnTipoValorPortal::Texto;
};

struct TnLeiauteConsultaPortal {
  const char* referencia;   // "ADMISSAO"
  const char* classe;       // "TAdmissaoeSocial"
  std::vector<TnPosicaoPortal> posicoes;  // position 0 is the token
  int posicaoRecibo;
  int posicaoDescricao;
  int TamanhoLinha() const { return static_cast<int>(posicoes.size()); }
};

// The twelve kinds, in the order the import walks them.
const std::vector<TnLeiauteConsultaPortal>& LeiautesConsultaPortal();
// nullptr for a kind that is none of them.
const TnLeiauteConsultaPortal* LeiauteConsultaPortal(std::string_view referencia);

// A receipt in the official form: "1.", one digit, ".", nineteen digits.
bool EhReciboESocial(std::string_view texto);

class IConsultaPortaleSocial {
 public:
  virtual ~IConsultaPortaleSocial() = default;
  // Checks and keeps one row; EConsultaPortal naming the fault when refused.
  virtual void AdicionarLinha(const std::vector<std::string>& valores) = 0;
  // Stores the rows held (in transaction 1 of the context's connection) and
  // forgets them. A receipt the company already has for the kind is not
  // stored again. Answers the rows written.
  virtual int Gravar() = 0;
  virtual int QuantidadeLinhas() const = 0;
};

// The common work of the twelve kinds: the layout decides everything.
class TnConsultaPortaleSocial : public IConsultaPortaleSocial {
 public:
  TnConsultaPortaleSocial(const TnLeiauteConsultaPortal& leiaute, int codigoEmpresa);
  void AdicionarLinha(const std::vector<std::string>& valores) override;
  int Gravar() override;
  int QuantidadeLinhas() const override { return static_cast<int>(linhas_.size()); }
  const TnLeiauteConsultaPortal& Leiaute() const { return *leiaute_; }
  int CodigoEmpresa() const { return empresa_; }

  // One stored column and its checked text (empty: null).
  struct TnValorColuna {
    std::string coluna;
    std::string texto;
  };
  using TnLinha = std::vector<TnValorColuna>;
  const std::vector<TnLinha>& Linhas() const { return linhas_; }

 private:
  int GravarEm(fw::TnDMConexao& conexao);
  const TnLeiauteConsultaPortal* leiaute_;
  int empresa_;
  std::vector<TnLinha> linhas_;
};

#define FW_CONSULTA_PORTAL(Classe)                                   \
  class Classe : public TnConsultaPortaleSocial {                    \
   public:                                                           \
    explicit Classe(int codigoEmpresa);                              \
  };
FW_CONSULTA_PORTAL(TEmpregadoreSocial)
FW_CONSULTA_PORTAL(TEstabelecimentoObraeSocial)
FW_CONSULTA_PORTAL(TRubricaeSocial)
FW_CONSULTA_PORTAL(TLotacaoeSocial)
FW_CONSULTA_PORTAL(TCargoeSocial)
FW_CONSULTA_PORTAL(TFuncaoeSocial)
FW_CONSULTA_PORTAL(THorarioeSocial)
FW_CONSULTA_PORTAL(TTrabalhadoreSocial)
FW_CONSULTA_PORTAL(TAlteracaoContratualeSocial)
FW_CONSULTA_PORTAL(TAfastamentoeSocial)
FW_CONSULTA_PORTAL(TAdmissaoeSocial)
FW_CONSULTA_PORTAL(TAlteracaoCadastraleSocial)
#undef FW_CONSULTA_PORTAL

// The object of the kind for the company; nullptr for an unknown kind.
std::unique_ptr<IConsultaPortaleSocial> CriarConsultaPortaleSocial(std::string_view referencia, int codigoEmpresa);

}  // namespace bookkeeping
