#include "nFuncoesScript_U.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "nCatalogoFormula_U.h"
#include "nExecucaoScript_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll::script {

using namespace fw;

namespace {

TnValorScript ArredondarCasas(std::span<const TnValorScript> a, const TnPos& pos, const char* funcao,
                              TnArredondamento modo) {
  const int casas = ComoInt(a[1], pos, funcao);
  if (casas < 0 || casas > TnDecimal::kEscalaMaxima)
    Falhar(pos, std::string(funcao) + ": casas decimais devem estar entre 0 e 18, recebeu " + std::to_string(casas));
  return ComoNumero(a[0], pos, funcao).Arredondar(casas, modo);
}

TnValorScript FTruncarValor(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return ArredondarCasas(a, pos, "TruncarValor", TnArredondamento::Truncar);
}
TnValorScript FRoundValor(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return ArredondarCasas(a, pos, "RoundValor", TnArredondamento::MeioParaCima);
}

TnValorScript FDataSemHora(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return TnDataHora(ComoDataScript(a[0], pos, "DataSemHora").Data());
}

// Weeks run Monday to Sunday (Sunday is the 7th day).
TnValorScript FUltimoDiaSemana(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  const TnData d = ComoDataScript(a[0], pos, "UltimoDiaSemana").Data();
  const int diaIso = d.DiaDaSemana() == 1 ? 7 : d.DiaDaSemana() - 1;
  return DataDeSerial(TnDecimal(d.Dias() + 7 - diaIso), pos);
}

TnValorScript FDia(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return TnDecimal(ComoDataScript(a[0], pos, "Dia").Data().Dia());
}
TnValorScript FMes(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return TnDecimal(ComoDataScript(a[0], pos, "Mes").Data().Mes());
}
TnValorScript FAno(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return TnDecimal(ComoDataScript(a[0], pos, "Ano").Data().Ano());
}

TnValorScript FAbs(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  const TnDecimal& d = ComoNumero(a[0], pos, "Abs");
  return d.Sinal() < 0 ? -d : d;
}
TnValorScript FTrunc(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return ComoNumero(a[0], pos, "Trunc").Arredondar(0, TnArredondamento::Truncar);
}
TnValorScript FRound(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return ComoNumero(a[0], pos, "Round").Arredondar(0, TnArredondamento::MeioParaPar);
}
TnValorScript FFrac(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  const TnDecimal& d = ComoNumero(a[0], pos, "Frac");
  return d - d.Arredondar(0, TnArredondamento::Truncar);
}
TnValorScript FMin(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return std::min(ComoNumero(a[0], pos, "Min"), ComoNumero(a[1], pos, "Min"));
}
TnValorScript FMax(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return std::max(ComoNumero(a[0], pos, "Max"), ComoNumero(a[1], pos, "Max"));
}

// Byte offsets of each character of UTF-8 text, and the text's size last.
std::vector<std::size_t> InicioDosCaracteres(const std::string& s) {
  std::vector<std::size_t> inicios;
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) inicios.push_back(i);
  inicios.push_back(s.size());
  return inicios;
}

TnValorScript FLength(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return TnDecimal(static_cast<std::int64_t>(ContarCaracteresUTF8(ComoTextoScript(a[0], pos, "Length"))));
}
TnValorScript FUpperCase(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return EmMaiusculas(ComoTextoScript(a[0], pos, "UpperCase"));
}
TnValorScript FLowerCase(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return EmMinusculas(ComoTextoScript(a[0], pos, "LowerCase"));
}
TnValorScript FTrim(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return std::string(ApararEspacos(ComoTextoScript(a[0], pos, "Trim")));
}

// Copy(Texto, Inicio, Quantos): characters counted from 1, as Pascal does.
TnValorScript FCopy(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  const std::string& s = ComoTextoScript(a[0], pos, "Copy");
  const std::vector<std::size_t> inicios = InicioDosCaracteres(s);
  const std::int64_t total = static_cast<std::int64_t>(inicios.size()) - 1;
  const std::int64_t de = std::clamp<std::int64_t>(ComoInteiro(a[1], pos, "Copy"), 1, total + 1) - 1;
  const std::int64_t quantos = std::clamp<std::int64_t>(ComoInteiro(a[2], pos, "Copy"), 0, total - de);
  return s.substr(inicios[de], inicios[de + quantos] - inicios[de]);
}

TnValorScript FPos(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  const std::string& parte = ComoTextoScript(a[0], pos, "Pos");
  const std::string& s = ComoTextoScript(a[1], pos, "Pos");
  const std::size_t p = parte.empty() ? std::string::npos : s.find(parte);
  if (p == std::string::npos) return TnDecimal(0);
  return TnDecimal(static_cast<std::int64_t>(ContarCaracteresUTF8(std::string_view(s).substr(0, p)) + 1));
}

TnValorScript FIntToStr(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return std::to_string(ComoInteiro(a[0], pos, "IntToStr"));
}
// pt-BR, as the host shows numbers: "2,5".
TnValorScript FFloatToStr(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  return SemZerosADireita(ComoNumero(a[0], pos, "FloatToStr")).ParaTextoBR(-1, false);
}
TnValorScript FStrToFloat(TnExecucao&, std::span<const TnValorScript> a, const TnPos& pos) {
  const std::string& s = ComoTextoScript(a[0], pos, "StrToFloat");
  std::optional<TnDecimal> d = TnDecimal::Ler(ApararEspacos(s));
  if (!d) Falhar(pos, "StrToFloat: '" + s + "' não é um número válido");
  return *d;
}
TnValorScript FStrToInt(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  const TnValorScript d = FStrToFloat(ex, a, pos);
  if (!EhInteiro(std::get<TnDecimal>(d)))
    Falhar(pos, "StrToInt: '" + std::get<std::string>(a[0]) + "' não é um número inteiro válido");
  return d;
}

// The calculation's own figures, asked through its methods.
TnValorScript FEventoValor(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  return ex.contexto.EventoValor(ComoInt(a[0], pos, "EventoValor"));
}
TnValorScript FEventoBase(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  return ex.contexto.EventoBase(ComoInt(a[0], pos, "EventoBase"));
}
TnValorScript FEventoReferencia(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  return ex.contexto.EventoReferencia(ComoInt(a[0], pos, "EventoReferencia"));
}
TnValorScript FEventoTipo(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  return ex.contexto.EventoTipo(ComoInt(a[0], pos, "EventoTipo"), ComoInt(a[1], pos, "EventoTipo"));
}
TnValorScript FHorasDiurnasSituacao(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  return ex.contexto.HorasDiurnasSituacao(ComoInt(a[0], pos, "HorasDiurnasSituacao"));
}
TnValorScript FHorasNoturnasSituacao(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  return ex.contexto.HorasNoturnasSituacao(ComoInt(a[0], pos, "HorasNoturnasSituacao"));
}
TnValorScript FDiasAfastamentoNoAno(TnExecucao& ex, std::span<const TnValorScript> a, const TnPos& pos) {
  return ex.contexto.DiasAfastamentoNoAno(ComoInt(a[0], pos, "DiasAfastamentoNoAno"));
}

constexpr TnFuncaoInterna kFuncoes[] = {
    {"TruncarValor", 2, 2, FTruncarValor, false},
    {"RoundValor", 2, 2, FRoundValor, false},
    {"DataSemHora", 1, 1, FDataSemHora, false},
    {"UltimoDiaSemana", 1, 1, FUltimoDiaSemana, false},
    {"Dia", 1, 1, FDia, false},
    {"Mes", 1, 1, FMes, false},
    {"Ano", 1, 1, FAno, false},
    {"Abs", 1, 1, FAbs, false},
    {"Trunc", 1, 1, FTrunc, false},
    {"Int", 1, 1, FTrunc, false},
    {"Round", 1, 1, FRound, false},
    {"Frac", 1, 1, FFrac, false},
    {"Min", 2, 2, FMin, false},
    {"Max", 2, 2, FMax, false},
    {"Length", 1, 1, FLength, false},
    {"UpperCase", 1, 1, FUpperCase, false},
    {"LowerCase", 1, 1, FLowerCase, false},
    {"Trim", 1, 1, FTrim, false},
    {"Copy", 3, 3, FCopy, false},
    {"Pos", 2, 2, FPos, false},
    {"IntToStr", 1, 1, FIntToStr, false},
    {"FloatToStr", 1, 1, FFloatToStr, false},
    {"StrToInt", 1, 1, FStrToInt, false},
    {"StrToFloat", 1, 1, FStrToFloat, false},
    {"EventoValor", 1, 1, FEventoValor, true},
    {"EventoBase", 1, 1, FEventoBase, true},
    {"EventoReferencia", 1, 1, FEventoReferencia, true},
    {"EventoTipo", 2, 2, FEventoTipo, true},
    {"HorasDiurnasSituacao", 1, 1, FHorasDiurnasSituacao, true},
    {"HorasNoturnasSituacao", 1, 1, FHorasNoturnasSituacao, true},
    {"DiasAfastamentoNoAno", 1, 1, FDiasAfastamentoNoAno, true},
};

}  // namespace

const TnFuncaoInterna* AcharFuncao(std::string_view nome) {
  for (const TnFuncaoInterna& f : kFuncoes)
    if (IguaisSemCaixa(f.nome, nome)) return &f;
  return nullptr;
}

bool NomeaEvento(const TnFuncaoInterna* f) {
  return f && (f->fazer == FEventoValor || f->fazer == FEventoBase || f->fazer == FEventoReferencia ||
               f->fazer == FEventoTipo);
}

// "vCargaHoraMensal" asks for "CargaHoraMensal"; the names the formula editor
// inserts differently ("vDiaFolga") ask for the variable they stand for.
std::optional<std::string> NomeVariavelCalculo(std::string_view nome) {
  if (nome.size() < 2 || (nome[0] != 'v' && nome[0] != 'V')) return std::nullopt;
  for (const TnItemFormula& item : ItensFormula())
    if (item.tipo == TnTipoItemFormula::Variavel && IguaisSemCaixa(item.textoInserir, nome)) return item.nome;
  return std::string(nome.substr(1));
}

}  // namespace payroll::script
